// The data proxy process over a loaded system configuration: the ring the
// configuration and the exclusion list give, module 0 alone, which
// completes every order here, and module 0 in a ring with a fake boom 1
// that answers from the remote mailbox. Each test runs its checks in a
// process of its own, so each has the program's one data proxy process, and
// the processes it starts and the remote mailbox it sets end with it.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/BaseModuleInfo.h"
#include "Base/config/BaseConfigurationSet.h"
#include "Base/dataproxy/DataProxyProcess.h"
#include "ZelBasicTest/FailedChecks.h"
#include "config/ConfigTestSupport.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_tasks.h"
#include "support/PrintCapture.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/DataProxyMail.h"
#include "ZelGeneral/can/DataProxyRegistry.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "process/OwnProcess.h"
#include "process/ProcessTestSupport.h"

namespace {

class DpxNoIdentity : public IModuleIdentitySource {
public:
    std::uint32_t getSwitchSetting() const override { return 0; }
    std::uint16_t getIdentityNumber() const override { return 0; }
};

double dpxNow() { return 0.0; }

// A proxy that announces its data when the ring starts and counts its hooks.
class DpxRecordingProxy : public DataProxyBase {
public:
    DpxRecordingProxy() : DataProxyBase(5) {}
    bool load(const ZelFileInfo&) override { return true; }
    bool save(const ZelFileInfo&) override { return true; }
    void start() override { announce(); }
    void orderCompleted(const DataProxyOrder&) override { ++completed; }
    void sendOrder(const DataProxyOrder&, const ProcessIdent&) override { ++sent; }
    void sendLocalOrder(const DataProxyOrder&) override { ++local; }
    void receiveOrder(const DataProxyOrder&, const ProcessIdent&, bool) override { ++received; }

    std::atomic<int> completed{0};
    std::atomic<int> sent{0};
    std::atomic<int> local{0};
    std::atomic<int> received{0};
};

// Module 0 over the system configuration of the file; what the process
// uses lives to the end of its process, as the process does.
class DataProxyProcessFixture : public ConfigurationFixture {
protected:
    DataProxyProcessFixture() : info(0, &identity, "")
    {
        proctest::ensureShell();
        ModuleInfoProvider::instance()->setModuleInfo(&info);
        proctest::localId(DataProxyProcess::kBoomProcess);
    }
    ~DataProxyProcessFixture() override { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }

    SystemConfiguration& load(const std::string& content)
    {
        writeFile(content);
        UnitStatusCollection* status = new UnitStatusCollection(&dpxNow, 1.0e6);
        SystemConfiguration* system = new SystemConfiguration(UnitStatusClient(*status));
        Configuration::loadConfigurations();
        return *system;
    }

    // Booms 1 and 2 with display 1 (module 10), which is excluded.
    DataProxyProcess* withDisplayExcluded()
    {
        SystemConfiguration& system = load("BOOM_1 1\nBOOM_2 1\nDISP_1 1\n");
        HwModuleList excluded;
        excluded.addTail(10);
        return new DataProxyProcess(excluded, system);
    }

    DpxNoIdentity identity;
    BaseModuleInfo info;
};

class DataProxyProcessRingTest : public DataProxyProcessFixture {};

TEST_F(DataProxyProcessRingTest, AnExcludedDisplayIsLeftOutOfTheRing)
{
    basetest::expectChecksPassInOwnProcess([&] {
        FailedChecks asserts;
        DataProxyProcess* process = withDisplayExcluded();
        const std::vector<ProcessIdent>& ring = process->getRing();
        ASSERT_EQ(2u, ring.size());
        EXPECT_EQ(DataProxyProcess::kBoomProcess, ring[0].getProcessId());
        EXPECT_EQ(0, ring[0].getModuleIndex());
        EXPECT_EQ(DataProxyProcess::kBoomProcess, ring[1].getProcessId());
        EXPECT_EQ(1, ring[1].getModuleIndex());
        EXPECT_FALSE(process->isAlone());
        EXPECT_TRUE(asserts.files().empty());
    });
}

class DataProxyProcessAloneTest : public DataProxyProcessFixture {};

TEST_F(DataProxyProcessAloneTest, TheMainUnitAloneCompletesEachOrderOnceAndBecomesInitialized)
{
    basetest::expectChecksPassInOwnProcess([&] {
        SystemConfiguration& system = load("BOOM_1 1\nDISP_1 0\n");
        DpxRecordingProxy* proxy = new DpxRecordingProxy();
        DataProxyProcess* process = new DataProxyProcess(HwModuleList(), system);
        ASSERT_TRUE(process->isAlone());
        OSH_start();
        ASSERT_TRUE(proctest::waitFor([process] { return process->isInitialized(); }, 10000));
        // The proxy's one order went out locally and came back once; the
        // process's own start-up proxy took its round too.
        ASSERT_TRUE(proctest::waitFor([proxy] { return proxy->completed.load() == 1; }, 10000));
        EXPECT_EQ(1, proxy->local.load());
        EXPECT_EQ(0, proxy->sent.load());
        EXPECT_EQ(0, proxy->received.load());
        EXPECT_TRUE(proxy->isInitReady());
        EXPECT_TRUE(DataProxyMap::instance().find(DataProxyInit::kProxyId)->isInitReady());
        EXPECT_TRUE(DataProxyQueue::instance().isEmpty());
    });
}

} // namespace

namespace {

constexpr std::uint32_t kDpxPeerWaitMs = 10000;
// The failed checks of the process without a value (the lost token).
constexpr const char* kDpxSource = "DataProxyProcess";

// Boom 1 of the ring, played by the test thread: the mails of module 0's
// process for boom 1 land in the remote mailbox; an answer goes back to
// module 0's process.
class DpxFakePeer {
public:
    DpxFakePeer()
    {
        OSH_createMailbox(&m_box, MessageSize{ZelMail::getMailSize()}, MailboxSize{64}, MailboxName{"DpxFakePeer"});
        MailServer::instance()->setRemoteMailbox(m_box);
    }

    // The next mail for boom 1; false when none came.
    bool next(DataProxyMail& mail)
    {
        if (!OSH_receiveMailTimeout(m_box, m_last.data(), kDpxPeerWaitMs)) {
            return false;
        }
        EXPECT_EQ(DataProxyProcess::kBoomProcess, m_last.getReceiver().getProcessId());
        EXPECT_EQ(1, m_last.getReceiver().getModuleIndex());
        mail.fromMail(m_last);
        return true;
    }

    // Boom 1 passes the mail on to the next unit of the ring, module 0.
    void passOn(const DataProxyMail& mail)
    {
        ZelMail out;
        mail.toMail(out);
        out.reset(DataProxyProcess::kBoomProcess, 0, 1);
        MailServer::instance()->send(ProcessIdent(DataProxyProcess::kBoomProcess, 0, 0), out);
    }

private:
    OSH_Mailbox m_box = nullptr;
    ZelMail m_last;
};

std::size_t dpxLostTokenReports(FailedChecks& asserts)
{
    std::size_t count = 0;
    for (const std::string& text : asserts.files()) {
        count += text == kDpxSource ? 1 : 0;
    }
    return count;
}

class DataProxyProcessPeerTest : public DataProxyProcessFixture {};

TEST_F(DataProxyProcessPeerTest, TheOrdersGoRoundTheRingOnceAndALostTokenStartsANewGeneration)
{
    basetest::expectChecksPassInOwnProcess([&] {
        SystemConfiguration& system = load("BOOM_1 1\nBOOM_2 1\nDISP_1 0\n");
        DataProxyProcess::setTimeoutPerProxy(500);
        DpxFakePeer peer;
        DpxRecordingProxy* proxy = new DpxRecordingProxy();
        DataProxyProcess* process = new DataProxyProcess(HwModuleList(), system);
        ASSERT_EQ(2u, process->getRing().size());
        FailedChecks asserts;
        UnitStatusCollection::instance().setAlive(makeUnitId(1), 'D');
        OSH_start();

        // Both proxies' orders come round once, each through boom 1 and back;
        // then only tokens circulate.
        DataProxyMail mail;
        std::vector<std::int32_t> orders;
        for (;;) {
            ASSERT_TRUE(peer.next(mail));
            if (mail.kind != DataProxyMail::kOrder) {
                break;
            }
            EXPECT_EQ(0, mail.senderModule);
            orders.push_back(mail.order.proxyId);
            peer.passOn(mail);
        }
        ASSERT_EQ(2u, orders.size());
        EXPECT_EQ(DataProxyMail::kToken, mail.kind);
        ASSERT_TRUE(proctest::waitFor([process] { return process->isInitialized(); }, kDpxPeerWaitMs));
        EXPECT_EQ(1, proxy->completed.load());
        EXPECT_EQ(1, proxy->sent.load());
        EXPECT_EQ(0, proxy->local.load());
        EXPECT_EQ(0u, dpxLostTokenReports(asserts));

        // Boom 1 keeps the token: the master reports it lost and sends a token
        // of the next generation. The old token, come back late, is dropped; the
        // new one goes round again.
        const DataProxyMail lost = mail;
        ASSERT_TRUE(peer.next(mail));
        EXPECT_EQ(DataProxyMail::kToken, mail.kind);
        EXPECT_EQ(lost.ringValue + 1, mail.ringValue);
        EXPECT_EQ(1u, dpxLostTokenReports(asserts));
        const DataProxyMail current = mail;
        peer.passOn(lost);
        peer.passOn(current);
        ASSERT_TRUE(peer.next(mail));
        EXPECT_EQ(current.ringValue, mail.ringValue);
        // Kept again: the next mail is the following generation, not a token
        // the old one would have set going.
        ASSERT_TRUE(peer.next(mail));
        EXPECT_EQ(DataProxyMail::kToken, mail.kind);
        EXPECT_EQ(current.ringValue + 1, mail.ringValue);
        EXPECT_EQ(2u, dpxLostTokenReports(asserts));
        EXPECT_EQ(1, proxy->completed.load());
    });
}

class DataProxyProcessExcludedTest : public DataProxyProcessFixture {};

TEST_F(DataProxyProcessExcludedTest, TheMasterDoesNotWaitForAnExcludedDisplay)
{
    basetest::expectChecksPassInOwnProcess([&] {
        DpxFakePeer peer;
        PrintCapture printed;
        DataProxyProcess* process = withDisplayExcluded();
        ASSERT_EQ(2u, process->getRing().size());
        // Display 10 never reports itself up: it runs no data proxy process.
        UnitStatusCollection::instance().setAlive(makeUnitId(1), 'D');
        OSH_start();

        DataProxyMail mail;
        ASSERT_TRUE(peer.next(mail));
        EXPECT_EQ(DataProxyMail::kOrder, mail.kind);
        const std::string line = std::string("Dpx Process in Module:") + info.getSecondText(1).c_str() + " is up\n";
        EXPECT_TRUE(printed.contains(line)) << line;
    });
}

} // namespace

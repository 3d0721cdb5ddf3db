// The CANopen proxy process: its steps over the database items against a
// stand-in of the SDO layer that answers in the status item, and the file
// transfer classes running through it and the SDO client process over the
// simulated bus.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Hw/OsShell.h"
#include "Hw/os_shell_tasks.h"
#include "HwTest/ThreadState.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/GeneralStatusMail.h"
#include "ZelGeneral/canopen/CanOpenProxyProcess.h"
#include "ZelGeneral/canopen/CanOpenSDOClientProcess.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/canopen/CanOpenSDOServerTask.h"
#include "ZelGeneral/canopen/CanOpenSdoTimeouts.h"
#include "ZelGeneral/canopen/ICanOpenDownloadFile.h"
#include "ZelGeneral/canopen/ICanOpenUploadFile.h"
#include "ZelGeneral/canopen/SDOSingleModuleMutexProvider.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ProcessMapEntry.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "canopen/SdoTestSupport.h"
#include "file/SlotFile.h"
#include "process/ProcessTestSupport.h"

using namespace zel::can_open;

namespace {

enum ProxyItem : std::int32_t {
    kProxyFileA = -701,
    kProxyStatusA = -702,
    kProxyNodeA = -703,
    kProxyFileB = -704,
    kProxyStatusB = -705,
    kProxyNodeB = -706,
    kProxyBroadcastFile = -710,
    kProxyBroadcastStatus = -711,
    kProxyNodeVector = -712,
    kProxySecondVector = -713,
    kProxyStray = -720,
    kProxyClientName = -730,
    kProxyClientResult = -731,
    kProxyUploadName = -732,
    kProxyUploadResult = -733,
    kProxyServerName = -734,
    kProxyServerControl = -735
};

constexpr std::int32_t kProxyMapId = -95;
constexpr std::int32_t kSdoClientMapId = -89;
constexpr std::int32_t kProxyNodeSlots = 4;

// The proxy's OS shell: its clock shows only the time its mailbox waits
// have taken, and while the bus is silenced a wait receives nothing and
// takes all the time it was given at once.
class ProxyClockShell : public ManualTicks {
public:
    bool OSH_receiveMailTimeout(OSH_Mailbox box, void* buffer, std::uint32_t milliseconds) override
    {
        if (!m_silent.load()) {
            return zel::hw::OsShell::OSH_receiveMailTimeout(box, buffer, milliseconds);
        }
        m_silentWaits.fetch_add(1);
        advance(milliseconds);
        return false;
    }
    void silence(bool silent) { m_silent.store(silent); }
    int silentWaits() const { return m_silentWaits.load(); }

private:
    std::atomic<bool> m_silent{false};
    std::atomic<int> m_silentWaits{0};
};

// The program's database and proxy, made once: the proxy process lives to
// the end of the program.
struct ProxyTestWorld {
    ProxyTestWorld()
    {
        proctest::ensureShell();
        // The module the simulated bus of the end-to-end test names as
        // this program's, so that the proxy's ident stays local there.
        static cantest::CanModuleInfo* const module = new cantest::CanModuleInfo("NoNet");
        (void)module;
        ProcessMap::instance()->add(ProcessMapEntry(kProxyMapId, proctest::getModuleInfoType(), "CanOpenProxyP",
                                                    CanOpenProxyProcess::kLogicalNumber));
        for (std::int32_t text : {kProxyFileA, kProxyFileB, kProxyBroadcastFile, kProxyClientName, kProxyUploadName, kProxyServerName}) {
            database.addText(text, "");
        }
        for (std::int32_t number : {kProxyStatusA, kProxyNodeA, kProxyStatusB, kProxyNodeB, kProxyBroadcastStatus, kProxyStray, kProxyClientResult,
                                    kProxyUploadResult, kProxyServerControl}) {
            database.addNumber(number, DB_KIND_LONG, 0);
        }
        database.addNumber(kProxyNodeVector, DB_KIND_LONG, 7, kProxyNodeSlots);
        database.addNumber(kProxySecondVector, DB_KIND_LONG, 7, kProxyNodeSlots);
        GlobalDataBaseFactory::instance()->setDataBase(&database);
        proxy = CanOpenProxyProcess::instance(&shell);
    }

    static ProxyTestWorld& get()
    {
        static ProxyTestWorld* world = new ProxyTestWorld;
        return *world;
    }

    sdotest::TestDataBase database;
    ProxyClockShell shell;
    CanOpenProxyProcess* proxy = nullptr;
};

// Plays the SDO layer: once the file item has been written count times
// more than now, runs before (if any) and writes the value into the status
// item.
class ProxyAnswer {
public:
    ProxyAnswer(std::int32_t fileItem, std::int32_t statusItem, std::int32_t value, int count = 1,
           std::function<void()> before = {})
    {
        sdotest::TestDataBase& database = ProxyTestWorld::get().database;
        const std::int32_t start = database.writeCount(fileItem);
        m_thread = std::thread([=, &database] {
            if (proctest::waitFor([&] { return database.writeCount(fileItem) >= start + count; })) {
                if (before) {
                    before();
                }
                database.writeNumber(statusItem, value);
            }
        });
    }
    ~ProxyAnswer() { m_thread.join(); }
    ProxyAnswer(const ProxyAnswer&) = delete;
    ProxyAnswer& operator=(const ProxyAnswer&) = delete;

private:
    std::thread m_thread;
};

std::string proxyTextOf(const ZelFileInfo& file)
{
    ZelFileInfo copy(file);
    ZelString text;
    copy.serializeText(text, true);
    return text.c_str();
}

void sendProxyOrder(std::int32_t itemId, std::int32_t value)
{
    DbParamOrder order;
    order.initShort(itemId, 0, static_cast<std::uint32_t>(value), 0, DB_KIND_LONG, 0, 1);
    ZelMail mail;
    order.toMail(mail);
    MailServer::instance()->send(ProxyTestWorld::get().proxy->getProcessIdent(), mail);
}

class CanOpenProxyProcessTest : public ::testing::Test {
protected:
    CanOpenProxyProcessTest() : m_world(ProxyTestWorld::get()), m_database(m_world.database), m_proxy(*m_world.proxy) {}

    ProxyTestWorld& m_world;
    sdotest::TestDataBase& m_database;
    CanOpenProxyProcess& m_proxy;
};

} // namespace

TEST_F(CanOpenProxyProcessTest, TheInstanceIsTheInstalledProxyUnderItsName)
{
    EXPECT_EQ(static_cast<ICanOpenProxy*>(&m_proxy), getCanOpenProxy());
    EXPECT_EQ(kProxyMapId, m_proxy.getProcessIdent().getProcessId());
    EXPECT_STREQ("CanOpenProxyP", m_proxy.getName().c_str());
    EXPECT_EQ(CanOpenProxyProcess::kDefaultWaitLimitMs, m_proxy.getWaitLimit());
}

TEST_F(CanOpenProxyProcessTest, AStepWritesTheItemsAndAnswersWhetherTheStatusIsOne)
{
    struct Case {
        std::int32_t status;
        bool result;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{5, false}}) {
        m_database.writeNumber(kProxyNodeA, 0);
        ProxyAnswer answer(kProxyFileA, kProxyStatusA, c.status);
        EXPECT_EQ(c.result, m_proxy.uploadFile(filetest::slotFile("LOG.TXT"), 20, kProxyFileA, kProxyStatusA, kProxyNodeA)) << c.status;
        EXPECT_EQ(20, m_database.number(kProxyNodeA));
        EXPECT_EQ(proxyTextOf(filetest::slotFile("LOG.TXT")), m_database.text(kProxyFileA));
        EXPECT_EQ(0u, m_database.subscriptionCount()) << "the subscription ends with the step";
    }
}

TEST_F(CanOpenProxyProcessTest, SecondCallerWaitsForTheFirstsResult)
{
    const std::int32_t firstWrites = m_database.writeCount(kProxyFileA);
    const std::int32_t secondWrites = m_database.writeCount(kProxyFileB);
    std::atomic<int> done{0};
    std::thread first([&] {
        EXPECT_TRUE(m_proxy.uploadFile(filetest::slotFile("A"), 20, kProxyFileA, kProxyStatusA, kProxyNodeA));
        ++done;
    });
    ASSERT_TRUE(proctest::waitFor([&] { return m_database.writeCount(kProxyFileA) == firstWrites + 1; }));
    std::atomic<std::uint32_t> secondThread{0};
    std::thread second([&] {
        secondThread.store(OSH_getCurrentThreadId());
        EXPECT_TRUE(m_proxy.uploadFile(filetest::slotFile("B"), 21, kProxyFileB, kProxyStatusB, kProxyNodeB));
        ++done;
    });
    // Its one wait before its writes is for the first request's end.
    EXPECT_TRUE(proctest::waitFor([&] { return secondThread.load() != 0; }));
    EXPECT_TRUE(hwtest::waitUntilBlocked(secondThread.load()));
    EXPECT_EQ(secondWrites, m_database.writeCount(kProxyFileB)) << "the second request started inside the first";
    EXPECT_EQ(0, done.load());
    m_database.writeNumber(kProxyStatusA, 1);
    ASSERT_TRUE(proctest::waitFor([&] { return m_database.writeCount(kProxyFileB) == secondWrites + 1; }));
    m_database.writeNumber(kProxyStatusB, 1);
    first.join();
    second.join();
    EXPECT_EQ(2, done.load());
}

TEST_F(CanOpenProxyProcessTest, BroadcastNamesEveryNodeThenSendsTheSource)
{
    ZelList<std::int32_t> nodes;
    nodes.addTail(20);
    nodes.addTail(21);
    const CanOpenBroadcastItems items{kProxyBroadcastFile, kProxyBroadcastStatus, kProxyNodeVector, kProxySecondVector};
    const CanOpenTransferItems perNode{kProxyFileA, kProxyStatusA, kProxyNodeA};
    {
        // The second name is written only after the first one's answer.
        ProxyAnswer firstName(kProxyFileA, kProxyStatusA, 1, 1);
        ProxyAnswer secondName(kProxyFileA, kProxyStatusA, 1, 2);
        ProxyAnswer all(kProxyBroadcastFile, kProxyBroadcastStatus, 1);
        EXPECT_TRUE(m_proxy.broadcast(ZelString("SRC"), nodes, ZelString("DST"), items, perNode));
    }
    EXPECT_EQ("SRC", m_database.text(kProxyBroadcastFile));
    EXPECT_EQ("DST", m_database.text(kProxyFileA));
    EXPECT_EQ(21, m_database.number(kProxyNodeA));
    const std::vector<double> targets = {20, 21, -1, -1};
    for (std::int32_t i = 0; i < kProxyNodeSlots; ++i) {
        EXPECT_EQ(targets[static_cast<std::size_t>(i)], m_database.number(kProxyNodeVector, i)) << i;
        EXPECT_EQ(0, m_database.number(kProxySecondVector, i)) << i;
    }

    // A failing node ends the broadcast before the source is sent.
    const std::int32_t sourceWrites = m_database.writeCount(kProxyBroadcastFile);
    {
        ProxyAnswer refused(kProxyFileA, kProxyStatusA, 2);
        EXPECT_FALSE(m_proxy.broadcast(ZelString("SRC"), nodes, ZelString("DST"), items, perNode));
    }
    EXPECT_EQ(sourceWrites, m_database.writeCount(kProxyBroadcastFile));
}

TEST_F(CanOpenProxyProcessTest, BroadcastToAsManyNodesAsTheVectorHoldsIsRefusedUnwritten)
{
    FailedChecks checks;
    ZelList<std::int32_t> nodes;
    for (std::int32_t node = 20; node < 20 + kProxyNodeSlots; ++node) {
        nodes.addTail(node);
    }
    std::vector<std::int32_t> writes;
    for (std::int32_t id : {kProxyBroadcastFile, kProxyBroadcastStatus, kProxyNodeVector, kProxySecondVector, kProxyFileA, kProxyStatusA}) {
        writes.push_back(m_database.writeCount(id));
    }
    EXPECT_FALSE(m_proxy.broadcast(ZelString("SRC"), nodes, ZelString("DST"),
                                   CanOpenBroadcastItems{kProxyBroadcastFile, kProxyBroadcastStatus, kProxyNodeVector, kProxySecondVector},
                                   CanOpenTransferItems{kProxyFileA, kProxyStatusA, kProxyNodeA}));
    EXPECT_TRUE(checks.contains("CanOpenProxyProcess(4)@298"));
    std::size_t i = 0;
    for (std::int32_t id : {kProxyBroadcastFile, kProxyBroadcastStatus, kProxyNodeVector, kProxySecondVector, kProxyFileA, kProxyStatusA}) {
        EXPECT_EQ(writes[i++], m_database.writeCount(id)) << id;
    }
}

TEST_F(CanOpenProxyProcessTest, DownloadSetsTheSdoTimeOutForTheRequestAndGivesItBack)
{
    const std::uint32_t before = CanOpenSdoTimeouts::clientDownload.get();
    const CanOpenTransferItems local{kProxyFileA, kProxyStatusA, kProxyNodeA};
    const CanOpenTransferItems remote{kProxyFileB, kProxyStatusB, -1};
    std::atomic<std::uint32_t> during{0};
    {
        // A failing first step: no second one.
        const std::int32_t localWrites = m_database.writeCount(kProxyFileA);
        ProxyAnswer name(kProxyFileB, kProxyStatusB, 2, 1, [&] { during = CanOpenSdoTimeouts::clientDownload.get(); });
        EXPECT_FALSE(m_proxy.download(ZelString("SRC"), 20, ZelString("DST"), local, remote, 1234));
        EXPECT_EQ(localWrites, m_database.writeCount(kProxyFileA));
    }
    EXPECT_EQ(1234u, during.load());
    EXPECT_EQ(before, CanOpenSdoTimeouts::clientDownload.get());
    {
        ProxyAnswer name(kProxyFileB, kProxyStatusB, 1);
        ProxyAnswer data(kProxyFileA, kProxyStatusA, 1, 1, [&] { during = CanOpenSdoTimeouts::clientDownload.get(); });
        EXPECT_TRUE(m_proxy.download(ZelString("SRC"), 20, ZelString("DST"), local, remote, 0));
    }
    EXPECT_EQ(before, during.load()) << "a time-out of 0 keeps the client's";
    EXPECT_EQ("DST", m_database.text(kProxyFileB));
    EXPECT_EQ("SRC", m_database.text(kProxyFileA));
    EXPECT_EQ(20, m_database.number(kProxyNodeA));
}

TEST_F(CanOpenProxyProcessTest, ASilentTransferEndsAtTheBoundAndItsLeftoversAreDropped)
{
    FailedChecks checks;
    m_proxy.setWaitLimit(300);
    const std::uint32_t start = m_world.shell.now();
    const int waits = m_world.shell.silentWaits();
    m_world.shell.silence(true);
    EXPECT_FALSE(m_proxy.uploadFile(filetest::slotFile("A"), 20, kProxyFileA, kProxyStatusA, kProxyNodeA));
    m_world.shell.silence(false);
    // One wait for the whole bound, and no more after it.
    EXPECT_EQ(300u, m_world.shell.now() - start);
    EXPECT_EQ(waits + 1, m_world.shell.silentWaits());
    EXPECT_TRUE(checks.contains("CanOpenProxyProcess(-702)@402"));
    EXPECT_EQ(0u, m_database.subscriptionCount());

    // A success notice of the ended step, late in the mailbox, is not the
    // next step's result.
    sendProxyOrder(kProxyStatusA, 1);
    {
        ProxyAnswer refused(kProxyFileA, kProxyStatusA, 2);
        EXPECT_FALSE(m_proxy.uploadFile(filetest::slotFile("A"), 20, kProxyFileA, kProxyStatusA, kProxyNodeA));
    }
    m_proxy.setWaitLimit(CanOpenProxyProcess::kDefaultWaitLimitMs);
}

TEST_F(CanOpenProxyProcessTest, OtherMailsDuringAStepAreDroppedWithAReport)
{
    FailedChecks checks;
    ProxyAnswer answer(kProxyFileA, kProxyStatusA, 1, 1, [] { sendProxyOrder(kProxyStray, 1); });
    EXPECT_TRUE(m_proxy.uploadFile(filetest::slotFile("A"), 20, kProxyFileA, kProxyStatusA, kProxyNodeA));
    EXPECT_TRUE(checks.contains("CanOpenProxyProcess(-20)@381"));
}

TEST_F(CanOpenProxyProcessTest, AGeneralStatusMailAnswersTheStep)
{
    const std::int32_t statusWrites = m_database.writeCount(kProxyStatusA);
    const std::int32_t fileWrites = m_database.writeCount(kProxyFileA);
    std::thread sdoLayer([&] {
        if (proctest::waitFor([&] { return m_database.writeCount(kProxyFileA) > fileWrites; })) {
            GeneralStatusMail status;
            status.setStatus(CanOpenProxyProcess::kDone);
            ZelMail mail;
            status.toMail(mail);
            MailServer::instance()->send(m_proxy.getProcessIdent(), mail);
        }
    });
    EXPECT_TRUE(m_proxy.uploadFile(filetest::slotFile("A"), 20, kProxyFileA, kProxyStatusA, kProxyNodeA));
    sdoLayer.join();
    EXPECT_EQ(statusWrites + 1, m_database.writeCount(kProxyStatusA)) << "only the proxy's own clearing";
}

namespace {

// The SDO client process with its dictionary and the server task of module
// 20, made once like every process.
struct ProxySdoWorld {
    ProxySdoWorld() : database(ProxyTestWorld::get().database), factory(&provider, &database, &disks)
    {
        // The client's own id, as the process map gives it for its logical number.
        if (!ProcessMap::instance()->isKnownProcess(kSdoClientMapId, 0)) {
            ProcessMap::instance()->add(ProcessMapEntry(kSdoClientMapId, proctest::getModuleInfoType(),
                                                        "CANOpenSDOClient", CanOpenSDOClientProcess::kLogicalNumber));
        }
        CanOpenClientDictionaryItem put(kSdoBlock, 0, 0x2300, 0, -1, ZelString(""), kProxyClientName, kProxyClientResult);
        put.setModule(sdotest::kServerModule);
        put.setSizeIndicated(true);
        put.setUseCrc(true);
        factory.getClientDictionary().addDownloadEntry(put);
        CanOpenClientDictionaryItem get(kSdoBlock, 0, 0x2300, 0, -1, ZelString(""), kProxyUploadResult, kProxyUploadName);
        get.setModule(sdotest::kServerModule);
        get.setUseCrc(true);
        factory.getClientDictionary().addUploadEntry(get);
        CanOpenServerDictionaryItem served(kSdoBlock, 0, 0x2300, 0, ZelString(""), kProxyServerName, kProxyServerControl);
        served.setSizeIndicated(true);
        served.setUseCrc(true);
        factory.getServerDictionary().addDownloadEntry(served);
        factory.getServerDictionary().addUploadEntry(served);
    }

    static ProxySdoWorld& get()
    {
        static ProxySdoWorld* world = new ProxySdoWorld;
        return *world;
    }

    sdotest::TestDataBase& database;
    TestDisks disks;
    SDOSingleModuleMutexProvider provider;
    CanOpenSDOFactory factory;
};

} // namespace

TEST(CanOpenProxyProcessEndToEndTest, MemoryTransfersRunThroughTheProxyAndTheClientProcess)
{
    ProxyTestWorld& proxyWorld = ProxyTestWorld::get();
    sdotest::SdoBus bus;
    ProxySdoWorld& world = ProxySdoWorld::get();
    world.factory.startServer(1);
    world.factory.startClient();
    sdotest::resume(world.factory.getServerTask(1)->getTaskIndex());
    world.factory.getClientProcess()->resume();
    // The client process skips the first change of each key item, its
    // subscription's own notice.
    ASSERT_TRUE(proctest::waitFor([&] { return world.database.subscriptionCount() == 2; }));

    std::string content;
    for (int i = 0; i < 1500; ++i) {
        content += static_cast<char>('a' + i % 23);
    }
    world.database.writeText(kProxyServerName, "DT/S1D/ST/PROXY.BIN");
    CanOpenFileTransferParts parts;
    parts.dictionary = &world.factory.getClientDictionary();
    parts.database = &proxyWorld.database;
    ICanOpenDownloadFile download(kProxyClientName, parts);
    ASSERT_TRUE(download.downloadData(reinterpret_cast<const std::uint8_t*>(content.data()),
                                      static_cast<std::uint32_t>(content.size()), sdotest::kServerModule, 2000));
    EXPECT_EQ(content, world.disks.read(2, "PROXY.BIN"));
    EXPECT_EQ(1, world.database.number(kProxyClientResult));
    EXPECT_EQ(sdotest::kShortTimeout, CanOpenSdoTimeouts::clientDownload.get());

    ICanOpenUploadFile upload(kProxyUploadName, parts);
    std::vector<std::uint8_t> buffer(4096, 0);
    ASSERT_EQ(static_cast<std::int32_t>(content.size()),
              upload.uploadData(buffer.data(), static_cast<std::uint32_t>(buffer.size()), sdotest::kServerModule));
    EXPECT_EQ(content, std::string(buffer.begin(), buffer.begin() + static_cast<long>(content.size())));

    // A file the module does not have: the transfer fails and so does the
    // call.
    world.database.writeText(kProxyServerName, "DT/S1D/ST/NONE.BIN");
    EXPECT_EQ(-1, upload.uploadData(buffer.data(), static_cast<std::uint32_t>(buffer.size()), sdotest::kServerModule));
}

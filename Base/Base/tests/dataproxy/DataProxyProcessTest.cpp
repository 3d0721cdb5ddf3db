// The data proxy process over a loaded system configuration: the ring the
// configuration and the exclusion list give, and module 0 alone, which
// completes every order here. Each suite runs in a process of its own, so
// each has the program's one data proxy process.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssertRecorder.h"
#include "Base/BaseModuleInfo.h"
#include "Base/config/BaseConfigurationSet.h"
#include "Base/dataproxy/DataProxyProcess.h"
#include "config/ConfigTestSupport.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/DataProxyRegistry.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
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
// uses lives to the end of the program, as the process does.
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

    DpxNoIdentity identity;
    BaseModuleInfo info;
};

class DataProxyProcessRingTest : public DataProxyProcessFixture {};

TEST_F(DataProxyProcessRingTest, AnExcludedDisplayIsLeftOutOfTheRing)
{
    SystemConfiguration& system = load("BOOM_1 1\nBOOM_2 1\nDISP_1 1\n");
    HwModuleList excluded;
    excluded.addTail(10);
    AssertRecorder asserts;
    DataProxyProcess* process = new DataProxyProcess(excluded, system);
    const std::vector<ProcessIdent>& ring = process->getRing();
    ASSERT_EQ(2u, ring.size());
    EXPECT_EQ(DataProxyProcess::kBoomProcess, ring[0].getProcessId());
    EXPECT_EQ(0, ring[0].getModuleIndex());
    EXPECT_EQ(DataProxyProcess::kBoomProcess, ring[1].getProcessId());
    EXPECT_EQ(1, ring[1].getModuleIndex());
    EXPECT_FALSE(process->isAlone());
    EXPECT_TRUE(asserts.texts().empty());
}

class DataProxyProcessAloneTest : public DataProxyProcessFixture {};

TEST_F(DataProxyProcessAloneTest, TheMainUnitAloneCompletesEachOrderOnceAndBecomesInitialized)
{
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
}

} // namespace

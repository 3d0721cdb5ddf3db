// The program's network service, node and peer managers before the network
// runs: the checks of the managers' context parameters, "Not initialized"
// and "Already initialized", the service's proxy, and the dummies of a
// program whose network is off. Their process-wide state lives to the end
// of the process, so each suite runs in its own. The real managers run in
// the node tests' programs.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Base/process/BaseProcessMap.h"
#include "Base/quornet/node/DummyQuorNodeManager.h"
#include "Base/quornet/node/SystemQuorNodeManager.h"
#include "Base/quornet/peer/DummyPeerManager.h"
#include "Base/quornet/peer/SystemPeerManager.h"
#include "Base/quornet/service/SystemQuorNetService.h"
#include "Base/quornet/service/detail/QuorNetServiceProxy.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/datapoint/GroupConfig.h"
#include "ZelGeneral/datapoint/IGroup.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/SingletonLogService.h"
#include "ZelGeneral/log/detail/GroupImpl.h"
#include "process/ProcessTestSupport.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"

namespace {

using zel::quornet::node::SystemQuorNodeManager;
using zel::quornet::peer::SystemPeerManager;

// The text of what the call throws ("" when nothing).
std::string systemManagerFailure(const std::function<void()>& call)
{
    try {
        call();
    } catch (const zel::assert::AssertGreaterFailure<int>& e) {
        return "greater " + e.getVariableName();
    } catch (const zel::assert::AssertNotEqualFailure<std::int32_t>& e) {
        return "not equal " + e.getVariableName();
    } catch (const zel::assert::AssertNotNullFailure& e) {
        return "not null " + e.getVariableName();
    } catch (const zel::exception::IllegalStateException& e) {
        const std::string text = e.what();
        for (const char* known : {"Not initialized", "Already initialized"}) {
            if (text.find(known) != std::string::npos) {
                return known;
            }
        }
        return text;
    }
    return "";
}

class SystemManagerLog : public zel::datapoint::detail::GroupImpl<zel::datapoint::IGroup> {
public:
    SystemManagerLog() : GroupImpl(zel::datapoint::GroupConfig(ZelString("SystemManagersTestLog"))) {}
};

// Both managers take the same parameters and answer alike.
template <class Manager>
void checkContextParameters()
{
    SystemManagerLog log;
    EXPECT_EQ(systemManagerFailure([] { Manager::instance(); }), "Not initialized");
    EXPECT_EQ(systemManagerFailure([&] { Manager::init(TaskPriority{0}, 5, &log); }), "greater threadPrio");
    EXPECT_EQ(systemManagerFailure([&] { Manager::init(TaskPriority{26}, -3, &log); }), "not equal processId");
    EXPECT_EQ(systemManagerFailure([] { Manager::init(TaskPriority{26}, 5, nullptr); }), "not null pEventLogGroup");
    // The failed checks stored nothing.
    EXPECT_EQ(systemManagerFailure([] { Manager::instance(); }), "Not initialized");
    EXPECT_EQ(systemManagerFailure([&] { Manager::init(TaskPriority{26}, 5, &log); }), "");
    EXPECT_EQ(systemManagerFailure([&] { Manager::init(TaskPriority{25}, 6, &log); }), "Already initialized");
    // Until the first instance the network may still be declared off.
    EXPECT_TRUE(Manager::initDummy());
}

TEST(SystemPeerManagerTest, ChecksItsContextParametersAndIsTheDummyOnceTheNetworkIsOff)
{
    checkContextParameters<SystemPeerManager>();
    zel::quornet::peer::IPeerManager* peers = SystemPeerManager::instance();
    EXPECT_NE(dynamic_cast<zel::quornet::peer::DummyPeerManager*>(peers), nullptr);
    EXPECT_EQ(SystemPeerManager::instance(), peers);
    peers->addPeer(new zel::quornet::service::EndPointIp4(127, 0, 0, 1, 19010));
    EXPECT_EQ(peers->getPeerCount(), 0u);
}

TEST(SystemQuorNodeManagerTest, ChecksItsContextParametersAndIsTheDummyOnceTheNetworkIsOff)
{
    checkContextParameters<SystemQuorNodeManager>();
    zel::quornet::node::IQuorNodeManager* nodes = SystemQuorNodeManager::instance();
    EXPECT_NE(dynamic_cast<zel::quornet::node::DummyQuorNodeManager*>(nodes), nullptr);
    EXPECT_EQ(SystemQuorNodeManager::instance(), nodes);
    try {
        nodes->addNode(new zel::quornet::service::EndPointIp4(127, 0, 0, 1, 19010));
        ADD_FAILURE() << "no exception";
    } catch (const zel::exception::NotSupportedOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("DummyQuorNodeManager does does not support this operation"),
                  std::string::npos);
    }
    // The network is off: the network service was never set up.
    EXPECT_EQ(systemManagerFailure([] { zel::quornet::service::SystemQuorNetService::getService(); }),
              "Not initialized");
}

// Module 0, whose end point the resolvers know.
class SystemNetModuleInfo : public zel::DefaultModuleInfo {
public:
    std::int32_t getModuleNumber() const override { return 0; }
};

TEST(SystemQuorNetServiceTest, HandsOutOneProxyFromInitOnAndRefusesASecondInit)
{
    EXPECT_EQ(systemManagerFailure([] { zel::quornet::service::SystemQuorNetService::getService(); }),
              "Not initialized");
    // The system log of the service's context keeps its file in the folder.
    static TempFolder folder;
    std::filesystem::current_path(folder.path());
    OSH_setQuiet(true);
    OSH_init("SysNetTest", true);
    BaseProcessMap processes;
    // Never destroyed: the service's tasks ask it to the end of the program.
    static SystemNetModuleInfo* const module = new SystemNetModuleInfo();
    ModuleInfoProvider::instance()->setModuleInfo(module);
    zel::log::SingletonLogDatapointServer::setProcessIdents(ProcessIdent(proctest::localId(-177)),
                                                            ProcessIdent(proctest::localId(-178)));
    zel::log::SingletonLogService::setProcessIdent(ProcessIdent(proctest::localId(-176)));

    zel::quornet::service::SystemQuorNetService::init();
    zel::quornet::service::IQuorNetService* service = zel::quornet::service::SystemQuorNetService::getService();
    EXPECT_NE(dynamic_cast<zel::quornet::service::detail::QuorNetServiceProxy*>(service), nullptr);
    EXPECT_EQ(zel::quornet::service::SystemQuorNetService::getService(), service);
    EXPECT_EQ(systemManagerFailure([] { zel::quornet::service::SystemQuorNetService::init(); }),
              "Already initialized");
    EXPECT_EQ(zel::quornet::service::SystemQuorNetService::getService(), service);
}

} // namespace

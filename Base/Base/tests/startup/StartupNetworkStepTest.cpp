// The start-up's log, event registry, network and service registry steps,
// and its remote file step after them, over the real network stack, as module
// 0 with the base port of the test process's own as its "-port". The
// network's state lives to the end of the process, so the network on and
// the network off each run in a suite of their own.
#include <filesystem>
#include <atomic>
#include <string>

#include <boost/make_shared.hpp>
#include <boost/mpl/vector.hpp>
#include <gtest/gtest.h>

#include "Base/logfileservice/RemoteExportFileFactory.h"
#include "Base/process/BaseProcessMap.h"
#include "Base/quornet/node/DummyQuorNodeManager.h"
#include "Base/quornet/node/SystemQuorNodeManager.h"
#include "Base/quornet/peer/DummyPeerManager.h"
#include "Base/quornet/peer/SystemPeerManager.h"
#include "Base/quornet/service/ServiceRegistryStartup.h"
#include "Base/quornet/service/SystemQuorNetService.h"
#include "Base/remotefile/RemoteFileLoadFactory.h"
#include "Base/startup/BaseInit.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelBasicTest/TestPorts.h"
#include "ZelGeneral/database/StartupSettings.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/eventnet/LocalQuorNode.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/remotefile/RemoteFileHandlerProvider.h"
#include "ZelGeneral/service/GlobalServiceRegistry.h"
#include "ZelGeneral/service/ServiceStatusEvent.h"
#include "process/OwnProcess.h"
#include "process/ProcessTestSupport.h"
#include "support/PrintCapture.h"

namespace {

using zel::quornet::node::SystemQuorNodeManager;
using zel::quornet::peer::SystemPeerManager;

class NetStepModuleInfo : public zel::DefaultModuleInfo {
public:
    std::int32_t getModuleNumber() const override { return 0; }
};

// The four steps of the database start that set up the network and the
// service registry, in their order there, and the registry's first look-up of the main start, which
// builds it.
class NetStepInit : public BaseInit {
public:
    NetStepInit(int argc, char** argv) : BaseInit(0, nullptr, argc, argv) {}
    void startNetworkSteps()
    {
        startLogServices();
        startEventRegistry();
        startNetwork();
        zel::service::startServiceRegistry();
        zel::events::SystemEventRegistry::instance()->getLocalDispatcher();
    }
    using BaseInit::startRemoteFiles;
};

using zel::remotefile::RemoteFileHandlerProvider;

// The context of the network provider: the local process of logical
// number -1011 (-120 on module 0).
bool remoteFileContextRegistered() { return MailServer::instance()->isRegistered(ProcessIdent(-120, 0, 0)); }

// Whether the logs export their files to other nodes.
bool exportsToOtherNodes()
{
    return dynamic_cast<zel::logfileservice::RemoteExportFileFactory*>(&zel::logfileservice::exportFileFactory()) !=
           nullptr;
}

// The transport the program's load factory chooses for module 10.
bool module10OverNetwork()
{
    bool network = true;
    rir::remotefile::RemoteFileLoadFactory::instance()->createLoadForNode(10, network, 1);
    return network;
}

// Module 0 in a folder of its own, its base port given as "-port".
struct NetStepProgram {
    NetStepProgram()
    {
        std::filesystem::current_path(folder.path());
        OSH_setQuiet(true);
        OSH_init("NetStepTest", true);
        ModuleInfoProvider::instance()->setModuleInfo(&module);
        arguments[1] = portOption.data();
        init = new NetStepInit(2, arguments);
    }

    std::string portOption = "-port=" + std::to_string(testPort());
    TempFolder folder;
    NetStepModuleInfo module;
    BaseProcessMap processes;
    char* arguments[3] = {const_cast<char*>("NetStepTest"), nullptr, nullptr};
    // The network's contexts keep using the start-up's module information
    // to the end of the process.
    NetStepInit* init = nullptr;
};

// Counts the service status events that reach it.
class NetStepStatusCounter : public zel::events::IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override
    {
        if (dynamic_cast<const zel::service::ServiceStatusEvent*>(event.get()) != nullptr) {
            ++count;
        }
    }
    std::atomic<int> count{0};
};

// An announcement through the installed client reaches a subscriber made
// before it and one made after it.
bool serviceRegistryAnswers()
{
    zel::service::IServiceRegistry* client = zel::service::GlobalServiceRegistry::getRegistryClient();
    const auto before = boost::make_shared<NetStepStatusCounter>();
    const auto after = boost::make_shared<NetStepStatusCounter>();
    const boost::shared_ptr<zel::events::IEventSubscription> statusEvents(
        new zel::events::MultiEventSubscription<boost::mpl::vector<zel::service::ServiceStatusEvent>>());
    client->subscribe(statusEvents, before);
    client->publish(zel::service::ServiceStatusEvent());
    client->subscribe(statusEvents, after);
    return proctest::waitFor([&] { return before->count == 1 && after->count == 1; }, 60000);
}

// Module 0's end point.
std::string ownEndPoint()
{
    return "127.0.0.1:" + std::to_string(testPort());
}

std::string localNodeAddress()
{
    return zel::quornet::node::getLocalNode()->getAddress()->toString();
}

TEST(StartupNetworkStepTest, NetworkOnStartsTheServiceAndTheManagers)
{
    basetest::expectChecksPassInOwnProcess([&] {
        PrintCapture print;
        static NetStepProgram program;
        StartupSettings::instance()->network().setProperty("Enabled", true);
        for (std::int32_t module : {0, 1, 10}) {
            program.init->mainHwModules().addTail(module);
        }
        program.init->startNetworkSteps();
        OSH_start();

        EXPECT_TRUE(
            proctest::waitFor([&] { return print.contains("Created QuorNet service at [ " + ownEndPoint() + " ]"); },
                              60000));
        EXPECT_EQ(dynamic_cast<zel::quornet::peer::DummyPeerManager*>(SystemPeerManager::instance()), nullptr);
        EXPECT_EQ(dynamic_cast<zel::quornet::node::DummyQuorNodeManager*>(SystemQuorNodeManager::instance()), nullptr);
        EXPECT_EQ(localNodeAddress(), ownEndPoint());
        EXPECT_TRUE(serviceRegistryAnswers());

        // "UseQuorNetOnMachine" is on by default: the network provider is made
        // on its process, with its ident set for good.
        program.init->startRemoteFiles();
        EXPECT_TRUE(remoteFileContextRegistered());
        EXPECT_NE(RemoteFileHandlerProvider::instance()->getRemoteFile(), nullptr);
        EXPECT_THROW(RemoteFileHandlerProvider::setProcessIdent(ProcessIdent(-121, 0, 0)),
                     zel::exception::IllegalStateException);
        EXPECT_TRUE(exportsToOtherNodes());
        ASSERT_NE(rir::remotefile::RemoteFileLoadFactory::instance(), nullptr);
        // Module 10 never answers here: its files go over CAN.
        EXPECT_FALSE(module10OverNetwork());
    });
}

TEST(StartupNetworkOffTest, NetworkOffInstallsTheDummiesAndTheLocalNodeOnly)
{
    basetest::expectChecksPassInOwnProcess([&] {
        static NetStepProgram program;
        // The dummy node manager refuses nodes: none is added for module 1.
        program.init->mainHwModules().addTail(0);
        program.init->mainHwModules().addTail(1);
        program.init->startNetworkSteps();
        OSH_start();

        EXPECT_NE(dynamic_cast<zel::quornet::peer::DummyPeerManager*>(SystemPeerManager::instance()), nullptr);
        EXPECT_NE(dynamic_cast<zel::quornet::node::DummyQuorNodeManager*>(SystemQuorNodeManager::instance()), nullptr);
        EXPECT_EQ(localNodeAddress(), ownEndPoint());
        EXPECT_THROW(zel::quornet::service::SystemQuorNetService::getService(), zel::exception::IllegalStateException);

        // No network provider, but the program's load factory, over CAN.
        program.init->startRemoteFiles();
        EXPECT_FALSE(remoteFileContextRegistered());
        EXPECT_THROW(RemoteFileHandlerProvider::instance(), zel::exception::IllegalStateException);
        EXPECT_FALSE(exportsToOtherNodes());
        ASSERT_NE(rir::remotefile::RemoteFileLoadFactory::instance(), nullptr);
        EXPECT_FALSE(module10OverNetwork());
        // The service registry is built all the same.
        EXPECT_TRUE(serviceRegistryAnswers());
    });
}

TEST(StartupRemoteFilesOffMachineTest, NetworkWithoutUseOnMachineMakesNoProvider)
{
    basetest::expectChecksPassInOwnProcess([&] {
        static NetStepProgram program;
        StartupSettings::instance()->network().setProperty("Enabled", true);
        StartupSettings::instance()->network().setProperty("UseQuorNetOnMachine", false);
        program.init->mainHwModules().addTail(0);
        program.init->startNetworkSteps();
        program.init->startRemoteFiles();
        OSH_start();

        EXPECT_FALSE(remoteFileContextRegistered());
        EXPECT_THROW(RemoteFileHandlerProvider::instance(), zel::exception::IllegalStateException);
        EXPECT_NE(rir::remotefile::RemoteFileLoadFactory::instance(), nullptr);
    });
}

} // namespace

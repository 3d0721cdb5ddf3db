// quornode_peer: the program of the node and peer tests. Started as
//     quornode_peer <module> -port=<base port> [-modules=<m>,<m>...] [-disabled]
// it brings its network up as the base start-up does (the network step and
// the service registry step),
// with the modules of the list as the configuration's modules and the
// network enabled unless -disabled is given, and reports on standard output
// what the program's peers and nodes announce:
//     peer available <end point> <guid> <guid changed 0|1>
//     peer unavailable <end point> <guid>
//     node available <address> <guid> <node object>
//     node unavailable <address> <guid> <node object>
// besides the network's own lines ("PeerFsmData: peer available ...",
// "Created QuorNet service at [ ... ]"). "ready <end point>" and "guid
// <own guid>" follow the network step. The test drives it over standard input, one command a line:
//     add <module>     addNode for the module's address
//     find <guid>      the node of a guid: "found <guid> <node object>|none"
//     peers            "peers <count> <available count>"
//     subscribe        subscribes the observer to the test events
//     services         subscribes the observer to the test service status
//                      events through the service registry
//     announce <serial>
//                      publishes a test service status event through the
//                      service registry
//     publish plain|text|numbers <value>
//     dispatcher <module> <process>
//                      dispatchTo the process of the module (a process of
//                      the list below): "dispatcher <module> <process>
//                      found|none", the found one kept for "send"
//     send <module> <process> <sequence>
//                      dispatches a plain event to the kept dispatcher
//     raw <module> <kind> <sequence>
//                      sends a packet of packet id 1 made by hand to the
//                      module's peer: "valid" (a plain event's packet),
//                      "nomarker" (the same archive without the header),
//                      "unregistered" (its class key changed to one no
//                      program knows), "headerlength" (header length
//                      0xFFFFFFFF), "truncated" (cut in half), "random"
//     exit
// The observer's context is process 3900 of every module; 3901 is a process
// of the list that has no dispatcher. The observer prints the test events
// it is given ("got plain <n>", "got text <t>", "got numbers <n>,<n>",
// "got service <serial>") and
// "unregistered <text>" for an event whose class was not known; the
// framework's reports are printed as "report <text>".
// A node object is the address of the node proxy the manager hands out, so
// that the test sees whether two look-ups answer the same object. A
// refused operation answers "refused <message>". It keeps its disks (the
// system log) in its working directory.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/mpl/vector.hpp>
#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "Base/process/BaseProcessMap.h"
#include "Base/quornet/event/SystemEventRegistryBuilder.h"
#include "Base/quornet/node/SystemQuorNodeManager.h"
#include "Base/quornet/peer/SystemPeerManager.h"
#include "Base/quornet/service/AddressResolverFactory.h"
#include "Base/quornet/service/ServiceRegistryStartup.h"
#include "Base/quornet/service/SystemQuorNetService.h"
#include "Base/startup/NetworkRepublishFilters.h"
#include "Hw/os_shell_tasks.h"
#include "PeerLines.h"
#include "QuorNet/event/UnregisteredClassEvent.h"
#include "QuorNet/event/detail/DistributedEventPacket.h"
#include "QuorNet/quornet/peer/PeerEvents.h"
#include "QuorNet/quornet/service/IChannel.h"
#include "QuorNet/quornet/service/Packet.h"
#include "QuorNetTest/NetTestEvents.h"
#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/can/FrameworkHooks.h"
#include "ZelGeneral/console/SystemLog.h"
#include "ZelGeneral/database/StartupSettings.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/event/NullEventSubscriptionFilter.h"
#include "ZelGeneral/event/QuorNodeEvent.h"
#include "ZelGeneral/event/SystemDomainProvider.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/event/SystemEventSubscriptionFactory.h"
#include "ZelGeneral/event/detail/SerializableMultiEventSubscription.h"
#include "ZelGeneral/eventnet/LocalQuorNode.h"
#include "ZelGeneral/hw/HwModuleList.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/SingletonLogService.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"
#include "ZelGeneral/service/GlobalServiceRegistry.h"
#include "process/LocalProcessIds.h"

namespace {

using zel::events::Event;
using zel::quornet::node::EvQuorNodeAvailable;
using zel::quornet::node::EvQuorNodeUnavailable;
using zel::quornet::node::IQuorNode;
using zel::quornet::node::QuorNodeEvent;
using zel::quornet::node::SystemQuorNodeManager;
using zel::quornet::peer::EvPeerAvailable;
using zel::quornet::peer::EvPeerUnavailable;
using zel::quornet::peer::PeerEvent;
using zel::quornet::peer::SystemPeerManager;
using zel::quornet::service::NetGuid;

constexpr std::int32_t kObserverProcess = 3900;
constexpr std::int32_t kSilentProcess = 3901;
constexpr std::int32_t kLogServiceProcess = -176;
constexpr std::int32_t kLogTimingProcess = -177;
constexpr std::int32_t kLogSyncProcess = -178;

using peerlines::moduleList;
using peerlines::printBareLine;
using peerlines::say;

std::string objectText(const void* object)
{
    std::ostringstream out;
    out << object;
    return out.str();
}

// The program's module as its module information: every module of the
// list is of type 0, its index its place in the list.
class PeerModuleInfo : public zel::DefaultModuleInfo {
public:
    PeerModuleInfo(std::int32_t module, const std::vector<std::int32_t>& modules) : m_module(module), m_modules(modules)
    {
    }
    std::int32_t getModuleNumber() const override { return m_module; }
    std::int32_t getModuleIndex() const override { return getModuleIndexOf(m_module); }
    std::int32_t getModuleIndexOf(std::int32_t module) const override
    {
        for (std::size_t i = 0; i < m_modules.size(); ++i) {
            if (m_modules[i] == module) {
                return static_cast<std::int32_t>(i);
            }
        }
        return -1;
    }
    std::int32_t getModuleNumberOf(std::int32_t type, std::int32_t index) const override
    {
        if (type != 0 || index < 0 || static_cast<std::size_t>(index) >= m_modules.size()) {
            return -1;
        }
        return m_modules[static_cast<std::size_t>(index)];
    }

private:
    std::int32_t m_module;
    std::vector<std::int32_t> m_modules;
};

// The framework's reports, printed.
class PrintingAssertSender : public AssertSenderBase {
public:
    void send(const char* file, std::int32_t line) override
    {
        say(std::string("report ") + file + " " + std::to_string(line));
    }
};

// Prints the availability events of peers and nodes.
class Observer : public zel::events::IEventHandler {
public:
    bool handle(const Event& event) override
    {
        if (const auto* available = dynamic_cast<const EvPeerAvailable*>(&event)) {
            say("peer available " + available->getPeer()->getAddress()->toString() + " " +
                boost::uuids::to_string(available->getPeer()->getGuid()) + " " +
                (available->isGuidChanged() ? "1" : "0"));
        } else if (const auto* gone = dynamic_cast<const EvPeerUnavailable*>(&event)) {
            say("peer unavailable " + gone->getPeer()->getAddress()->toString() + " " +
                boost::uuids::to_string(gone->getPeer()->getGuid()));
        } else if (const auto* node = dynamic_cast<const QuorNodeEvent*>(&event)) {
            const bool up = dynamic_cast<const EvQuorNodeAvailable*>(&event) != nullptr;
            say(std::string(up ? "node available " : "node unavailable ") + node->getNode()->getAddress()->toString() +
                " " + boost::uuids::to_string(node->getNode()->getGuid()) + " " + objectText(node->getNode().get()));
        } else if (const auto* unknown = dynamic_cast<const zel::events::UnregisteredClassEvent*>(&event)) {
            say(std::string("unregistered ") + unknown->getText().c_str());
        } else if (const auto* plain = dynamic_cast<const nettest::EvNetPlain*>(&event)) {
            say("got plain " + std::to_string(plain->sequence));
        } else if (const auto* text = dynamic_cast<const nettest::EvNetText*>(&event)) {
            say("got text " + text->text);
        } else if (const auto* numbers = dynamic_cast<const nettest::EvNetNumbers*>(&event)) {
            std::string list;
            for (std::int32_t n : numbers->numbers) {
                list += (list.empty() ? "" : ",") + std::to_string(n);
            }
            say("got numbers " + list);
        } else if (const auto* status = dynamic_cast<const nettest::EvNetServiceStatus*>(&event)) {
            say("got service " + std::to_string(status->serial));
        } else {
            return false;
        }
        return true;
    }
};

// The base start-up's network step.
void runNetworkStep(std::int32_t module, const std::vector<std::int32_t>& modules, zel::datapoint::IGroup* log)
{
    using namespace zel::quornet;
    StartupSettings* settings = StartupSettings::instance();
    ProcessMap* map = ProcessMap::instance();
    if (!settings->isNetworkEnabled()) {
        node::SystemQuorNodeManager::initDummy();
        peer::SystemPeerManager::initDummy();
        node::initializeLocalNode(zel::events::SystemEventRegistry::instance(),
                                  new service::EndPointIp4(127, 0, 0, 1, service::getLocalEndPoint().getPort()));
        return;
    }
    service::SystemQuorNetService::init();
    peer::SystemPeerManager::init(TaskPriority::kSystemPeerManager,
                                  map->getLocalProcessId(BaseProcessMap::kPeerManagerContext), log);
    zel::events::SystemEventRegistry::instance()->addRepublishFilter(zel::events::newPeerRepublishFilter());
    peer::SystemPeerManager::instance();
    node::initializeLocalNode(zel::events::SystemEventRegistry::instance(),
                              new service::EndPointIp4(127, 0, 0, 1, service::getLocalEndPoint().getPort()));
    node::SystemQuorNodeManager::init(TaskPriority::kSystemQuorNodeManager,
                                      map->getLocalProcessId(BaseProcessMap::kQuorNodeManagerContext), log);
    zel::events::SystemEventRegistry::instance()->addRepublishFilter(zel::events::newNodeRepublishFilter());
    node::IQuorNodeManager* nodes = node::SystemQuorNodeManager::instance();
    if (settings->useQuorNetOnMachine()) {
        for (std::int32_t other : modules) {
            if (other > module) {
                nodes->addNode(service::getAddressOfModule(other));
            }
        }
    }
}

zel::quornet::service::AddressPtr endPointOfModule(std::int32_t module)
{
    return new zel::quornet::service::EndPointIp4(zel::quornet::service::getLocalEndPoint(module));
}

// A packet of packet id 1 with the payload.
zel::quornet::service::PacketPtr packetOf(const std::vector<std::uint8_t>& payload)
{
    zel::quornet::service::PacketPtr packet(
        new zel::quornet::service::Packet(1, static_cast<std::uint32_t>(payload.size())));
    std::copy(payload.begin(), payload.end(), packet->getPayload());
    return packet;
}

// The distributed-event packet of a plain event for the module, made by
// hand as the kind says.
zel::quornet::service::PacketPtr handMadePacket(std::int32_t module, const std::string& kind, std::int32_t sequence)
{
    const zel::events::detail::DistributedDispatchEvent envelope(new nettest::EvNetPlain(sequence),
                                                                 endPointOfModule(module), 0);
    zel::events::detail::DistributedEventPacketBuilder builder(4096);
    const zel::quornet::service::PacketPtr valid = builder.create(envelope);
    std::vector<std::uint8_t> payload(valid->getPayload(), valid->getPayload() + valid->getPayloadSize());
    if (kind == "nomarker") {
        payload.erase(payload.begin(), payload.begin() + 12);
    } else if (kind == "unregistered") {
        const std::string key = "{7C1D3E52-4A0B-4F6E-9B1A-2D5E8F301A11}";
        const auto at = std::search(payload.begin(), payload.end(), key.begin(), key.end());
        if (at != payload.end()) {
            *(at + static_cast<std::ptrdiff_t>(key.size()) - 3) = 'F';
        }
    } else if (kind == "headerlength") {
        payload[4] = payload[5] = payload[6] = payload[7] = 0xFF;
    } else if (kind == "truncated") {
        payload.resize(12 + (payload.size() - 12) / 2);
    } else if (kind == "random") {
        std::uint32_t state = static_cast<std::uint32_t>(sequence) * 2654435761u + 1;
        for (std::uint8_t& byte : payload) {
            state = state * 1103515245u + 12345u;
            byte = static_cast<std::uint8_t>(state >> 16);
        }
    }
    return packetOf(payload);
}

template <class Call>
void refusing(Call call)
{
    try {
        call();
    } catch (const std::exception& e) {
        say(std::string("refused ") + e.what());
    }
}

} // namespace

int main(int argc, char** argv)
{
    installFrameworkHooks();
    std::int32_t module = 0;
    if (!peerlines::takeCommandLine(
            argc, argv, "usage: quornode_peer <module> -port=<base port> [-modules=<m>,<m>...] [-disabled]", module)) {
        return 2;
    }
    const std::vector<std::int32_t> modules = peerlines::modulesOption(argc, argv);
    const bool enabled = !peerlines::hasFlag(argc, argv, "-disabled");
    peerlines::startProgram("QuorNodePeer", true, &printBareLine);
    // Never destroyed: the peer's tasks ask it to the end of the program.
    static PeerModuleInfo* const moduleInfo = new PeerModuleInfo(module, modules);
    ModuleInfoProvider::instance()->setModuleInfo(moduleInfo);
    BaseProcessMap processes;
    static PrintingAssertSender reports;
    DebugInfo::setAssertSender(&reports);
    // The log service's own processes, as the start-up sets them.
    zel::log::SingletonLogDatapointServer::setProcessIdents(ProcessIdent(proctest::localId(kLogTimingProcess)),
                                                            ProcessIdent(proctest::localId(kLogSyncProcess)));
    zel::log::SingletonLogService::setProcessIdent(ProcessIdent(proctest::localId(kLogServiceProcess)));
    zel::log::ILogGroup* log = getSystemLog();
    StartupSettings::instance()->network().setProperty("Enabled", enabled);

    // The base start-up's event registry step.
    {
        ProcessMap* map = ProcessMap::instance();
        auto registry = boost::make_shared<zel::events::SystemEventRegistryBuilder>();
        HwModuleList mainModules;
        for (std::int32_t other : modules) {
            mainModules.addTail(other);
        }
        registry->set("MainHwModules", mainModules);
        registry->set("RegistryProcessId", ProcessIdent(map->getLocalProcessId(BaseProcessMap::kEventRegistryProcess)));
        registry->set("RepublishingProcessId",
                      ProcessIdent(map->getLocalProcessId(BaseProcessMap::kEventRepublishProcess)));
        zel::events::SystemEventRegistry::initialize(registry);
    }
    runNetworkStep(module, modules, log);
    zel::service::startServiceRegistry();
    zel::events::SystemEventRegistry::getRegistry();
    static Observer observer;
    static zel::activecxt::ActiveContext observerContext(
        "QuorNodePeer observer", ProcessIdent(proctest::localId(kObserverProcess)), TaskPriority{20}, log, true);
    observerContext.getEventService()->addEventHandler(&observer);
    observerContext.getEventService()->subscribe(boost::shared_ptr<zel::events::IEventSubscription>(
        new zel::events::MultiEventSubscription<
            boost::mpl::vector<PeerEvent, QuorNodeEvent, zel::events::UnregisteredClassEvent>>()));
    proctest::localId(kSilentProcess);
    std::map<std::pair<std::int32_t, std::int32_t>, zel::events::IEventDispatcher*> dispatchers;
    observerContext.start();
    OSH_start();
    say("ready " + zel::quornet::service::getLocalEndPoint().toString());
    say("guid " + boost::uuids::to_string(zel::quornet::service::getLocalNodeGuid()));

    peerlines::takeCommands([&](const std::string& command, std::istringstream& in) {
        if (command == "add") {
            std::int32_t other = 0;
            in >> other;
            refusing([&] {
                SystemQuorNodeManager::instance()->addNode(zel::quornet::service::getAddressOfModule(other));
                say("added " + std::to_string(other));
            });
        } else if (command == "find") {
            std::string text;
            in >> text;
            refusing([&] {
                const NetGuid guid = boost::uuids::string_generator()(text);
                const boost::shared_ptr<IQuorNode> node = SystemQuorNodeManager::instance()->getNodeByGuid(guid);
                say("found " + text + " " + (node ? objectText(node.get()) : std::string("none")));
            });
        } else if (command == "peers") {
            zel::quornet::peer::IPeerManager* peers = SystemPeerManager::instance();
            say("peers " + std::to_string(peers->getPeerCount()) + " " + std::to_string(peers->getAvailablePeerCount()));
        } else if (command == "subscribe") {
            observerContext.getEventService()->subscribe(
                zel::events::SystemEventSubscriptionFactory::instance()
                    ->createSubscription<
                        boost::mpl::vector<nettest::EvNetPlain, nettest::EvNetText, nettest::EvNetNumbers>>(
                        zel::events::machineDomain(), zel::events::nullFilter(), zel::events::defaultQos()));
            say("subscribed events");
        } else if (command == "services") {
            auto subscription = boost::make_shared<zel::events::detail::SerializableMultiEventSubscription>();
            subscription->addEventType<nettest::EvNetServiceStatus>();
            zel::service::GlobalServiceRegistry::getRegistryClient()->subscribe(
                subscription, boost::shared_ptr<zel::events::IEventDispatcher>(observerContext.getEventService(),
                                                                               [](zel::events::IEventDispatcher*) {}));
            say("subscribed services");
        } else if (command == "announce") {
            std::int32_t serial = 0;
            in >> serial;
            zel::service::GlobalServiceRegistry::getRegistryClient()->publish(nettest::EvNetServiceStatus(serial));
            say("announced " + std::to_string(serial));
        } else if (command == "publish") {
            std::string kind;
            std::string value;
            in >> kind >> value;
            zel::events::IEventService* events = observerContext.getEventService();
            if (kind == "plain") {
                events->publish(new nettest::EvNetPlain(std::atoi(value.c_str())));
            } else if (kind == "text") {
                events->publish(new nettest::EvNetText(value));
            } else {
                events->publish(new nettest::EvNetNumbers(moduleList(value)));
            }
            say("published " + kind + " " + value);
        } else if (command == "dispatcher" || command == "send") {
            std::int32_t other = 0;
            std::int32_t process = 0;
            std::int32_t sequence = 0;
            in >> other >> process >> sequence;
            const std::string words = std::to_string(other) + " " + std::to_string(process);
            refusing([&] {
                if (command == "dispatcher") {
                    const ProcessIdent target(process, 0, moduleInfo->getModuleIndexOf(other));
                    zel::events::IEventDispatcher* found =
                        zel::events::SystemEventRegistry::instance()->getProcessDispatcher(target);
                    if (found != nullptr) {
                        dispatchers[{other, process}] = found;
                    }
                    say("dispatcher " + words + (found != nullptr ? " found" : " none"));
                } else {
                    const auto kept = dispatchers.find({other, process});
                    if (kept != dispatchers.end()) {
                        kept->second->dispatch(new nettest::EvNetPlain(sequence));
                    }
                    say("sent " + words + " " + std::to_string(sequence));
                }
            });
        } else if (command == "raw") {
            std::int32_t other = 0;
            std::string kind;
            std::int32_t sequence = 0;
            in >> other >> kind >> sequence;
            refusing([&] {
                const std::shared_ptr<zel::quornet::peer::IPeer> peer =
                    SystemPeerManager::instance()->getPeerByAddress(endPointOfModule(other));
                if (!peer) {
                    say("raw none");
                    return;
                }
                // The default Qos's channel: reliable, priority 128.
                static std::map<std::int32_t, std::shared_ptr<zel::quornet::service::IChannel>> channels;
                std::shared_ptr<zel::quornet::service::IChannel>& channel = channels[other];
                if (!channel) {
                    channel = peer->createChannel(5, 128);
                }
                channel->send(handMadePacket(other, kind, sequence), 0);
                say("raw " + kind + " " + std::to_string(sequence));
            });
        }
    });
    // The network's contexts and threads run to the end of the program, as
    // in the control program: it ends without tearing them down.
    std::fflush(stdout);
    std::_Exit(0);
}

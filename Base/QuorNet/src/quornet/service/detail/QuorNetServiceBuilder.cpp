/*
 * Assembles a complete service from named settings and wires its parts together, handing back an
 * unstarted service or null when the ENet host cannot be created. Parts are made in the order of
 * their dependencies: host, filter and thread first, then the command processor, then the channel
 * and peer builders that point at it, and last the registry and the ENet event processor. Several
 * links are raw pointers, so the shared pointers gathered in the final config are what keeps their
 * targets alive.
 */
#include "QuorNet/quornet/service/detail/QuorNetServiceBuilder.h"

#include <enet/enet.h>

#include <vector>

#include "Hw/OsShell.h"
#include "QuorNet/enet/ENetHostApi.h"
#include "QuorNet/enet/ENetPeerApi.h"
#include "QuorNet/quornet/service/detail/ChannelBuilder.h"
#include "QuorNet/quornet/service/detail/ServicePeerBuilder.h"
#include "QuorNet/quornet/service/detail/TransmissionManager.h"
#include "ZelGeneral/memory/StopWatchPool.h"
#include "ZelGeneral/thread/LightWeightThread.h"

namespace zel::quornet::service::detail {

std::unique_ptr<QuorNetService> QuorNetServiceBuilder::build()
{
    zel::enet::IENetHostApi* const hostApi = zel::enet::ENetHostApi::instance();
    zel::enet::IENetPeerApi* const peerApi = zel::enet::ENetPeerApi::instance();

    const EndPointIp4& endPoint = get<EndPointIp4>("EndPoint");
    ENetAddress address;
    address.host = endPoint.getAddress();
    address.port = endPoint.getPort();
    // To ENet a channel limit of 0 means as many channels as the protocol allows, and a bandwidth
    // of 0 means no limit.
    ENetHost* const rawHost = hostApi->create(&address, get<std::uint32_t>("MaxPeerCount"), 0, 0, 0);
    // Checked before any other part is made, so returning here leaves nothing to undo.
    if (rawHost == nullptr) {
        return nullptr;
    }
    // The filter comes off while the host still exists, as uninstalling needs the host. The event
    // processor's config holds this shared pointer, while the registry and the peers get the raw
    // one and depend on that owner.
    std::shared_ptr<ENetHost> host(rawHost, [hostApi](ENetHost* h) {
        AcceptedPeerFilter::uninstall(h, *hostApi);
        hostApi->destroy(h);
    });
    // One filter serves three users: the host it is installed on, the registry, which asks it
    // before connecting outwards, and the service, which reads its drop count.
    auto filter = std::make_shared<AcceptedPeerFilter>(get<std::vector<EndPointIp4>>("AcceptedPeers"));
    AcceptedPeerFilter::install(rawHost, *hostApi, filter);

    auto thread = std::make_shared<zel::thread::LightWeightThread>(
        "ENetWorkerThread",
        ProcessSetup{TaskPriority{get<std::int32_t>("ThreadPrio")}, StackSize{0x8000}, MailboxSize{300}}, true);
    auto transmissions = std::make_shared<TransmissionManager>(peerApi);
    auto listeners = std::make_shared<NetListenerContainer>();
    auto wake = std::make_shared<zel::enet::ENetHostWake>();

    ServiceEventProcessor::Config processorConfig;
    processorConfig.spNetListeners = listeners;
    processorConfig.pOsShell = zel::hw::OsShell::instance();
    processorConfig.pEventThread = thread.get();
    processorConfig.spWake = wake;
    auto processor = std::make_shared<ServiceEventProcessor>(processorConfig);

    auto channels = std::make_shared<ChannelBuilder>();
    channels->set("ServiceEventProcessor", static_cast<IServiceEventProcessor*>(processor.get()));
    channels->set("StopWatchFactory",
                  std::shared_ptr<IStopWatchFactory>(std::make_shared<StopWatchPool>(5000, 1000)));
    channels->set("TransmissionIdGenerator", std::make_shared<TransmissionIdGenerator>(0));
    channels->set("TransmissionManager", static_cast<ITransmissionManager*>(transmissions.get()));

    auto peers = std::make_shared<ServicePeerBuilder>();
    // Values are converted to the interface types under which ServicePeerBuilder::create() reads
    // them back with get<>.
    peers->set("ServiceEventProcessor", static_cast<IServiceEventProcessor*>(processor.get()));
    peers->set("ChannelFactory", std::shared_ptr<IChannelFactory>(channels));
    peers->set("NetListeners", std::shared_ptr<INetListenerContainer>(listeners));
    peers->set("ENetHost", rawHost);

    ServicePeerRegistry::Config registryConfig;
    registryConfig.pServiceEventProcessor = processor.get();
    registryConfig.pENetHostApi = hostApi;
    registryConfig.pLocalENetHost = rawHost;
    registryConfig.pENetPeerApi = peerApi;
    registryConfig.spPeerFactory = peers;
    registryConfig.spNetListeners = listeners;
    registryConfig.spPeerFilter = filter;
    auto registry = std::make_shared<ServicePeerRegistry>(registryConfig);

    ENetEventProcessor::Config eventConfig;
    eventConfig.spENetHost = host;
    eventConfig.pHostApi = hostApi;
    eventConfig.spListeners = listeners;
    eventConfig.spPeerRegistry = registry;
    eventConfig.spTransmissionManager = transmissions;
    // The same wake object is signalled by the command processor after each queued event and by
    // the service when it shuts down.
    eventConfig.spWake = wake;
    auto events = std::make_shared<ENetEventProcessor>(eventConfig);

    QuorNetServiceConfig config;
    config.spServiceEventProcessor = processor;
    config.spENetEventProcessor = events;
    config.spTransmissionManager = transmissions;
    config.spNetListeners = listeners;
    config.spPeerRegistry = registry;
    config.spThread = thread;
    config.spPeerFilter = filter;
    config.spWake = wake;
    return std::make_unique<QuorNetService>(config);
}

} // namespace zel::quornet::service::detail

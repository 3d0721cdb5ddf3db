/*
 * Makes a ServicePeer for one end point out of the builder's named settings, which must all be set
 * beforehand except the end point itself.
 */
#include "QuorNet/quornet/service/detail/ServicePeerBuilder.h"

namespace zel::quornet::service::detail {

std::unique_ptr<IInternalPeer> ServicePeerBuilder::create(const EndPointIp4& endPoint)
{
    set("EndPoint", endPoint);
    ServicePeer::Config config;
    // Each peer gets its own copy, so the next create(), which overwrites the setting, leaves
    // earlier peers' addresses alone.
    config.spRemoteAddress = new EndPointIp4(get<EndPointIp4>("EndPoint"));
    config.pServiceEventProcessor = get<IServiceEventProcessor*>("ServiceEventProcessor");
    config.spNetListeners = get<std::shared_ptr<INetListenerContainer>>("NetListeners");
    config.spChannelFactory = get<std::shared_ptr<IChannelFactory>>("ChannelFactory");
    config.pLocalENetHost = get<ENetHost*>("ENetHost");
    config.pENetHostApi = zel::enet::ENetHostApi::instance();
    config.pENetPeerApi = zel::enet::ENetPeerApi::instance();
    return std::make_unique<ServicePeer>(config);
}

} // namespace zel::quornet::service::detail

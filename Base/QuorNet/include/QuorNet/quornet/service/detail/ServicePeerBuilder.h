// zel::quornet::service::detail::ServicePeerBuilder: makes the service peers
// of the registry from its properties:
//   "EndPoint"               EndPointIp4 (written by create itself)
//   "ServiceEventProcessor"  IServiceEventProcessor*
//   "NetListeners"           std::shared_ptr<INetListenerContainer>
//   "ChannelFactory"         std::shared_ptr<IChannelFactory>
//   "ENetHost"               ENetHost*
// with the process-wide ENet host and peer operations. A missing or
// mistyped property throws the property exceptions and no peer is made.
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_SERVICEPEERBUILDER_H
#define QUORNET_QUORNET_SERVICE_DETAIL_SERVICEPEERBUILDER_H

#include "ZelGeneral/util/Properties.h"
#include "QuorNet/quornet/service/detail/ServicePeer.h"

namespace zel::quornet::service::detail {

class ServicePeerBuilder : public IPeerFactory, public zel::util::Properties {
public:
    std::unique_ptr<IInternalPeer> create(const EndPointIp4& endPoint) override;
};

} // namespace zel::quornet::service::detail

#endif

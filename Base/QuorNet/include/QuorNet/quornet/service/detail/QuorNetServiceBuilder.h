// zel::quornet::service::detail::QuorNetServiceBuilder: assembles one
// network service from its properties (all required):
//   "EndPoint"       EndPointIp4                the address and port the host
//                                               binds to
//   "MaxPeerCount"   std::uint32_t              the host's most peers
//   "ThreadPrio"     std::int32_t               the worker thread's priority
//   "AcceptedPeers"  std::vector<EndPointIp4>   the only end points the
//                                               service exchanges datagrams
//                                               with (AcceptedPeerFilter)
//
// build creates the ENet host first; when ENet cannot create or bind it,
// build returns null and creates nothing else, so the caller may try again.
// Otherwise it makes the worker thread (held until start), the transmission
// manager, the net listeners, the service event processor, the channel
// builder (with a stop-watch pool of at most 5000, 1000 made at once, and
// a transmission id generator from 0), the service peer builder, the
// registry and the ENet event processor, and returns the service, not yet
// started. A missing or mistyped property throws the property exceptions
// and releases what was made (the host is destroyed again). ENet must have
// been initialised.
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_QUORNETSERVICEBUILDER_H
#define QUORNET_QUORNET_SERVICE_DETAIL_QUORNETSERVICEBUILDER_H

#include <memory>

#include "ZelGeneral/util/Properties.h"
#include "QuorNet/quornet/service/detail/QuorNetService.h"

namespace zel::quornet::service::detail {

class QuorNetServiceBuilder : public zel::util::Properties {
public:
    std::unique_ptr<QuorNetService> build();
};

} // namespace zel::quornet::service::detail

#endif

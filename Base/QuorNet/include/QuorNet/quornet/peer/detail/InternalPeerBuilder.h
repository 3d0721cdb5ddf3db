// zel::quornet::peer::detail::InternalPeerBuilder: makes the peer of an
// address with its channel manager, packet receiver manager, session
// manager builder (connection attempts 1500 ms, session information
// 1000 ms) and state machine. Properties:
//
//   "EventService"      zel::events::IEventService*   the peers' context
//   "TimerService"      zel::time::ITimerService*     of the same context
//   "QuorNetService"    zel::quornet::service::IQuorNetService*
//   "StopWatchFactory"  std::shared_ptr<IStopWatchFactory>
//   "MyGuid"            NetGuid, the own node's
#ifndef QUORNET_QUORNET_PEER_DETAIL_INTERNALPEERBUILDER_H
#define QUORNET_QUORNET_PEER_DETAIL_INTERNALPEERBUILDER_H

#include "QuorNet/quornet/peer/detail/IInternalPeer.h"
#include "ZelGeneral/util/Properties.h"

namespace zel::quornet::peer::detail {

class InternalPeerBuilder : public IInternalPeerFactory, public zel::util::Properties {
public:
    std::shared_ptr<IInternalPeer> create(const zel::quornet::service::AddressPtr& address) override;
};

} // namespace zel::quornet::peer::detail

#endif

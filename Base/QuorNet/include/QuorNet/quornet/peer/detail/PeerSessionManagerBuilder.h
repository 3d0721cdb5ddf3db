// zel::quornet::peer::detail::PeerSessionManagerBuilder: makes a peer's
// session manager: its listener container, a session channel from the peer
// (flags 5, priority 128), a handshake service on it (packet ids 7, 8, 9, a
// random sequence start), the session machine and its data. Properties:
//
//   "EventService"              zel::events::IEventService*
//   "TimerService"              zel::time::ITimerService*
//   "StopWatchFactory"          std::shared_ptr<IStopWatchFactory>
//   "Guid"                      NetGuid, the own node's
//   "ConnectionAttemptTimeout"  std::uint32_t, ms
//   "SessionInfoTimeout"        std::uint32_t, ms
//   "RemotePeer"                std::shared_ptr<IPeer>, set by create
#ifndef QUORNET_QUORNET_PEER_DETAIL_PEERSESSIONMANAGERBUILDER_H
#define QUORNET_QUORNET_PEER_DETAIL_PEERSESSIONMANAGERBUILDER_H

#include "QuorNet/quornet/peer/detail/ISessionManager.h"
#include "QuorNet/quornet/peer/detail/ThreeWayHandshakeServiceBuilder.h"
#include "ZelGeneral/util/Properties.h"

namespace zel::quornet::peer::detail {

class PeerSessionManagerBuilder : public ISessionManagerFactory, public zel::util::Properties {
public:
    std::shared_ptr<ISessionManager> create(const std::shared_ptr<IPeer>& remotePeer) override;

private:
    ThreeWayHandshakeServiceBuilder m_handshakeBuilder;
};

} // namespace zel::quornet::peer::detail

#endif

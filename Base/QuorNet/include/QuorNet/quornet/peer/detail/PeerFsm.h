// zel::quornet::peer::detail::PeerFsm: the state machine of one peer,
// driven on the peer manager's context without locks.
//
//   STop
//     SServicePeerUnknown       (initial) connect tick [reconnectable]: requestConnection
//                               EvPeerDisconnected -> SServicePeerDisconnected, setServicePeer, resetSession
//                               EvPeerConnected    -> SServicePeerConnected, setServicePeer, connectSession
//     SServicePeerDisconnected  connect tick [reconnectable]: requestConnection
//                               EvPeerConnected    -> SServicePeerConnected, connectSession
//     SServicePeerConnected     EvPeerDisconnected -> SServicePeerDisconnected, resetSession
//       SWaitForSession         (initial) EvSessionEstablished -> SPeerAvailable, setSessionInfo
//       SPeerAvailable          (entry: peerAvailable; exit: peerUnavailable)
//                               EvSessionTerminated -> SWaitForSession
//
// The machine attaches itself to its data last (AssertNotNullFailure
// "spData" without one).
#ifndef QUORNET_QUORNET_PEER_DETAIL_PEERFSM_H
#define QUORNET_QUORNET_PEER_DETAIL_PEERFSM_H

#include <memory>

#include "QuorNet/quornet/peer/detail/PeerFsmData.h"
#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/util/NoLock.h"

namespace zel::quornet::peer::detail {

class PeerFsm : public zel::fsm::Fsm<zel::fsm::IFsm, zel::thread::NoLock> {
public:
    explicit PeerFsm(const std::shared_ptr<PeerFsmData>& spData);

private:
    std::shared_ptr<PeerFsmData> m_data;
};

} // namespace zel::quornet::peer::detail

#endif

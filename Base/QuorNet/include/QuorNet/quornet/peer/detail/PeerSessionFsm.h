// zel::quornet::peer::detail::PeerSessionFsm: the session machine of one
// peer, driven on one context without locks.
//
//   Top
//     SessionInactive            (initial)
//       WaitingForConnection     (initial; exit: releaseConnection)
//       WaitForSessionInfoAck    (entry/exit: session-information timer)
//       WaitForSessionInfoSyn    (entry/exit: session-information timer)
//     SessionActive              (entry: established; exit: terminated)
//
//   Top                   EvResetSession           -> SessionInactive
//   WaitingForConnection  EvPeerSessionFsmTimeout  -> itself, initiateConnection
//                         EvInitiateConnection     -> itself, initiateConnection
//                         EvRemoteClientConnected  -> WaitForSessionInfoSyn
//                         EvLocalClientConnected   -> WaitForSessionInfoAck, sendSessionInfoSyn
//   WaitForSessionInfoAck EvPeerSessionFsmTimeout  -> WaitingForConnection, initiateConnection
//                         EvSessionInfoAckReceived [number = own + 1] -> SessionActive, acceptSessionInfoAck
//   WaitForSessionInfoSyn EvSessionInfoSynReceived -> SessionActive, acceptSessionInfoSyn
//                         EvPeerSessionFsmTimeout  -> WaitingForConnection
//   SessionActive         EvRemoteClientConnected  -> WaitForSessionInfoSyn
//
// The machine attaches itself to its data (required: AssertNotNullFailure
// "spData").
#ifndef QUORNET_QUORNET_PEER_DETAIL_PEERSESSIONFSM_H
#define QUORNET_QUORNET_PEER_DETAIL_PEERSESSIONFSM_H

#include <memory>

#include "QuorNet/quornet/peer/detail/PeerSessionFsmData.h"
#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/util/NoLock.h"

namespace zel::quornet::peer::detail {

class PeerSessionFsm : public zel::fsm::Fsm<zel::fsm::IFsm, zel::thread::NoLock> {
public:
    explicit PeerSessionFsm(const std::shared_ptr<PeerSessionFsmData>& spData);

private:
    std::shared_ptr<PeerSessionFsmData> m_data;
};

} // namespace zel::quornet::peer::detail

#endif

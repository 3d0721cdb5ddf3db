// zel::quornet::peer::detail::IPeerSessionFsmActions: what the states and
// transitions of a peer's session machine do.
//   initiateConnection: a new own connection attempt, listened to;
//   releaseConnection: stop listening to the current attempt and drop it;
//   reportSessionEstablished / Terminated: tell the session listeners
//     (established with the session number and the remote guid);
//   acceptSessionInfoSyn: take the Syn's number and guid, answer with an
//     Ack of number + 1 and the own guid; the channel's result;
//   acceptSessionInfoAck: take the Ack's guid;
//   sendSessionInfoSyn: count the session number up (wrapping) and send a
//     Syn with it and the own guid; the channel's result;
//   startSessionInfoTimer / stopSessionInfoTimer: the waiting states' timer;
//   getSessionId: the current session number.
#ifndef QUORNET_QUORNET_PEER_DETAIL_IPEERSESSIONFSMACTIONS_H
#define QUORNET_QUORNET_PEER_DETAIL_IPEERSESSIONFSMACTIONS_H

#include <cstdint>

#include "QuorNet/quornet/peer/detail/SessionInfo.h"

namespace zel::quornet::peer::detail {

class IPeerSessionFsmActions {
public:
    virtual void initiateConnection() = 0;
    virtual void releaseConnection() noexcept = 0;
    virtual void reportSessionEstablished() = 0;
    virtual void reportSessionTerminated() = 0;
    virtual std::uint32_t acceptSessionInfoSyn(const SessionInfo& info) = 0;
    virtual void acceptSessionInfoAck(const SessionInfo& info) = 0;
    virtual std::uint32_t sendSessionInfoSyn() = 0;
    virtual void startSessionInfoTimer() = 0;
    virtual void stopSessionInfoTimer() noexcept = 0;
    virtual std::uint32_t getSessionId() const = 0;
    virtual ~IPeerSessionFsmActions() = default;
};

} // namespace zel::quornet::peer::detail

#endif

// zel::quornet::peer::detail::IPeerFsmActions: what the states and
// transitions of a peer's state machine do.
//   isReconnectable: the guard of the connect tick;
//   requestConnection: ask the network service to connect the address;
//   setServicePeer: give the service peer to the channels and the packet
//     receivers and make the peer's session manager (once);
//   connectSession / resetSession: start or end the session;
//   setSessionInfo: keep the session's information (and whether its guid
//     differs from the last one);
//   peerAvailable / peerUnavailable: report the peer.
#ifndef QUORNET_QUORNET_PEER_DETAIL_IPEERFSMACTIONS_H
#define QUORNET_QUORNET_PEER_DETAIL_IPEERFSMACTIONS_H

#include <memory>

#include "QuorNet/quornet/peer/detail/SessionInfo.h"
#include "QuorNet/quornet/service/IServicePeer.h"

namespace zel::quornet::peer::detail {

class IPeerFsmActions {
public:
    virtual bool isReconnectable() const = 0;
    virtual void requestConnection() = 0;
    virtual void setServicePeer(const std::shared_ptr<zel::quornet::service::IServicePeer>& servicePeer) = 0;
    virtual void connectSession() = 0;
    virtual void resetSession() = 0;
    virtual void setSessionInfo(const SessionInfoPtr& info) = 0;
    virtual void peerAvailable() = 0;
    virtual void peerUnavailable() = 0;
    virtual ~IPeerFsmActions() = default;
};

} // namespace zel::quornet::peer::detail

#endif

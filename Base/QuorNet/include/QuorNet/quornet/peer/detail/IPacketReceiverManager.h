// zel::quornet::peer::detail::IPacketReceiverManager: hands every packet
// that arrives from a peer's service peer to every receiver registered on
// the peer.
//   setPeer: the peer the receivers are told the packets come from;
//   setServicePeer: the service peer whose packets are handed on;
//   addReceiver, removeReceiver: the receivers (not owned).
#ifndef QUORNET_QUORNET_PEER_DETAIL_IPACKETRECEIVERMANAGER_H
#define QUORNET_QUORNET_PEER_DETAIL_IPACKETRECEIVERMANAGER_H

#include <memory>

#include "QuorNet/quornet/peer/IPeer.h"
#include "QuorNet/quornet/service/IServicePeer.h"

namespace zel::quornet::peer::detail {

class IPacketReceiverManager {
public:
    virtual void setPeer(IPeer* pPeer) = 0;
    virtual void setServicePeer(const std::shared_ptr<zel::quornet::service::IServicePeer>& servicePeer) = 0;
    virtual void addReceiver(IPacketReceiver* receiver) = 0;
    virtual void removeReceiver(IPacketReceiver* receiver) = 0;
    virtual ~IPacketReceiverManager() = default;
};

} // namespace zel::quornet::peer::detail

#endif

// zel::quornet::peer::detail::PacketReceiverManager: the
// IPacketReceiverManager over one packet listener (an adapter) per receiver
// on the peer's service peer. Receivers may be added before the service
// peer is known; they are attached when it is set.
//
// An adapter removed from an attached service peer stays alive until the
// network service reports the listener removed (or, when the manager is
// destroyed first, for the rest of the process), so the network thread
// never calls a destroyed listener; from the removal on it hands no packet
// to its receiver. Receivers are called on the network thread with the
// manager's (re-entrant) lock held. A net listener of the network service
// from construction to destruction.
#ifndef QUORNET_QUORNET_PEER_DETAIL_PACKETRECEIVERMANAGER_H
#define QUORNET_QUORNET_PEER_DETAIL_PACKETRECEIVERMANAGER_H

#include <memory>

#include "QuorNet/quornet/peer/detail/IPacketReceiverManager.h"
#include "QuorNet/quornet/service/IQuorNetService.h"

namespace zel {
namespace events {
class IEventService;
}
namespace quornet::peer::detail {

class PacketReceiverManagerImpl;

class PacketReceiverManager : public IPacketReceiverManager {
public:
    // Both required (AssertNotNullFailure "pEventService", "pQuorNetService").
    PacketReceiverManager(zel::events::IEventService* pEventService,
                          zel::quornet::service::IQuorNetService* pQuorNetService);
    ~PacketReceiverManager() override;
    PacketReceiverManager(const PacketReceiverManager&) = delete;
    PacketReceiverManager& operator=(const PacketReceiverManager&) = delete;

    void setPeer(IPeer* pPeer) override;
    void setServicePeer(const std::shared_ptr<zel::quornet::service::IServicePeer>& servicePeer) override;
    void addReceiver(IPacketReceiver* receiver) override;
    void removeReceiver(IPacketReceiver* receiver) override;

private:
    std::unique_ptr<PacketReceiverManagerImpl> m_impl;
};

} // namespace quornet::peer::detail
} // namespace zel

#endif

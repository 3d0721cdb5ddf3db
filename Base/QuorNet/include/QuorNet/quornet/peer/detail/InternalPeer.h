// zel::quornet::peer::detail::InternalPeer: one remote program instance:
// its address, its packet receivers and channels, and its state machine.
// Construction hands the peer to its packet receiver manager and starts
// the machine's data (which then receives connect ticks and the network
// service's reports). Every part is required (AssertNotNullFailure
// "spAddress", "spPacketReceiverManager", "spChannelManager", "spPeerFsm",
// "spPeerFsmData").
#ifndef QUORNET_QUORNET_PEER_DETAIL_INTERNALPEER_H
#define QUORNET_QUORNET_PEER_DETAIL_INTERNALPEER_H

#include <memory>

#include "QuorNet/quornet/peer/detail/IChannelManager.h"
#include "QuorNet/quornet/peer/detail/IInternalPeer.h"
#include "QuorNet/quornet/peer/detail/IPacketReceiverManager.h"
#include "QuorNet/quornet/peer/detail/PeerFsm.h"
#include "QuorNet/quornet/peer/detail/PeerFsmData.h"

namespace zel::quornet::peer::detail {

class InternalPeer : public IInternalPeer {
public:
    InternalPeer(const zel::quornet::service::AddressPtr& spAddress,
                 const std::shared_ptr<IPacketReceiverManager>& spPacketReceiverManager,
                 const std::shared_ptr<IChannelManager>& spChannelManager, const std::shared_ptr<PeerFsm>& spPeerFsm,
                 const std::shared_ptr<PeerFsmData>& spPeerFsmData);
    ~InternalPeer() override;
    InternalPeer(const InternalPeer&) = delete;
    InternalPeer& operator=(const InternalPeer&) = delete;

    const zel::quornet::service::AddressPtr& getAddress() const override { return m_address; }
    bool isAvailable() const override;
    std::shared_ptr<zel::quornet::service::IChannel> createChannel(std::uint32_t flags,
                                                                  std::uint32_t priority) override;
    void addPacketReceiver(IPacketReceiver* receiver) override;
    void removePacketReceiver(IPacketReceiver* receiver) noexcept override;
    zel::quornet::service::NetGuid getGuid() const override;
    void setReconnectable(bool reconnectable) override;

private:
    zel::quornet::service::AddressPtr m_address;
    std::shared_ptr<IPacketReceiverManager> m_packetReceiverManager;
    std::shared_ptr<IChannelManager> m_channelManager;
    std::shared_ptr<PeerFsm> m_peerFsm;
    std::shared_ptr<PeerFsmData> m_peerFsmData;
};

} // namespace zel::quornet::peer::detail

#endif

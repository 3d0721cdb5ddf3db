// zel::quornet::peer::detail::ChannelManager: the IChannelManager of one
// remote peer. Channels are leased from a pool of at most 32 that grows one
// channel at a time (the service peer's channels 0, 1, 2, ... in that
// order); released channels are reused, the one released longest ago
// first. The pool never owns the channels: they stay the service peer's.
// Every channel manager's pool takes the same process-wide lock.
#ifndef QUORNET_QUORNET_PEER_DETAIL_CHANNELMANAGER_H
#define QUORNET_QUORNET_PEER_DETAIL_CHANNELMANAGER_H

#include <memory>

#include "QuorNet/quornet/peer/detail/IChannelManager.h"

namespace zel::quornet::peer::detail {

class ChannelManagerImpl;

class ChannelManager : public IChannelManager {
public:
    ChannelManager();
    ~ChannelManager() override;
    ChannelManager(const ChannelManager&) = delete;
    ChannelManager& operator=(const ChannelManager&) = delete;

    std::shared_ptr<zel::quornet::service::IChannel> createChannel(std::uint32_t flags,
                                                                  std::uint32_t priority) override;
    std::uint32_t getChannelsInUse() override;
    void setServicePeer(const std::shared_ptr<zel::quornet::service::IServicePeer>& servicePeer) override;

private:
    std::unique_ptr<ChannelManagerImpl> m_impl;
};

} // namespace zel::quornet::peer::detail

#endif

// zel::quornet::peer::detail::IChannelManager: hands out the channels of one
// remote peer's service peer to the peer's protocols.
//
//   createChannel: a channel set to the given flags and priority; it goes
//     back to the manager when the last copy of the reference is released
//     (from any thread). Throws IllegalStateException "Service peer not
//     set" before setServicePeer, AssertLessFailure while all 32 are out.
//   getChannelsInUse: the channels handed out and not yet released.
//   setServicePeer: the first service peer stays; later calls are ignored.
#ifndef QUORNET_QUORNET_PEER_DETAIL_ICHANNELMANAGER_H
#define QUORNET_QUORNET_PEER_DETAIL_ICHANNELMANAGER_H

#include <cstdint>
#include <memory>

#include "QuorNet/quornet/service/IChannel.h"
#include "QuorNet/quornet/service/IServicePeer.h"

namespace zel::quornet::peer::detail {

class IChannelManager {
public:
    virtual std::shared_ptr<zel::quornet::service::IChannel> createChannel(std::uint32_t flags,
                                                                          std::uint32_t priority) = 0;
    virtual std::uint32_t getChannelsInUse() = 0;
    virtual void setServicePeer(const std::shared_ptr<zel::quornet::service::IServicePeer>& servicePeer) = 0;
    virtual ~IChannelManager() = default;
};

} // namespace zel::quornet::peer::detail

#endif

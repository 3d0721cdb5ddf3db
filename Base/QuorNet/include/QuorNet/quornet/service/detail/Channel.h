// The channel of a service peer (see IChannel for what a channel does).
//
// IInternalChannel adds what the owning service peer needs: setPeer when it
// becomes connected, clearPeer when it is detached (worker thread), getPeer
// (null while not connected). The attached peer is guarded by the channel's
// own lock; flags and priority are single atomic words.
//
// Channel::send, in order: reads the attached ENet peer; without one marks
// the packet 0xFFFFFFFF and returns that (no id is used); otherwise takes the
// next transmission id, writes it into the packet, asks the stop-watch
// factory for a watch with the time-out (0: 889200000 ms), adds the
// channel's ENet flags to the packet and posts a TransmissionCommand to the
// transmission manager through the service event processor, also when
// called on the worker thread.
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_CHANNEL_H
#define QUORNET_QUORNET_SERVICE_DETAIL_CHANNEL_H

#include <cstdint>
#include <memory>

#include "QuorNet/enet/ENetTypes.h"
#include "QuorNet/quornet/service/IChannel.h"
#include "QuorNet/quornet/service/detail/ServiceEventProcessor.h"
#include "QuorNet/quornet/service/detail/TransmissionCommand.h"
#include "QuorNet/quornet/service/detail/TransmissionIdGenerator.h"
#include "ZelGeneral/memory/IStopWatchFactory.h"

namespace zel::quornet::service::detail {

// The time-out that a send with time-out 0 gets (247 hours).
constexpr std::uint32_t kUnlimitedSendTimeoutMs = 889200000u;

// The ENet packet flags of a channel flag word.
std::uint32_t enetFlagsOf(std::uint32_t channelFlags);

class IInternalChannel : public IConfigurableChannel {
public:
    virtual void setPeer(ENetPeer* peer) = 0;
    virtual void clearPeer() = 0;
    virtual ENetPeer* getPeer() const = 0;
};

class ChannelImpl;

class Channel : public IInternalChannel {
public:
    struct Config {
        ChannelId id = CHANNEL_0;
        IServiceEventProcessor* pServiceEventProcessor = nullptr;
        ITransmissionManager* pTransmissionManager = nullptr;
        std::shared_ptr<TransmissionIdGenerator> spIdGenerator;
        std::shared_ptr<IStopWatchFactory> spStopWatchFactory;
    };

    // A null pointer throws AssertNotNullFailure
    // ("config.pServiceEventProcessor", "config.pTransmissionManager",
    // "config.spIdGenerator", "config.spStopWatchFactory").
    explicit Channel(const Config& config);
    ~Channel() override;
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    ChannelId getId() const override;
    std::uint32_t getFlags() const override;
    std::uint32_t getPriority() const override;
    std::uint32_t send(const PacketPtr& packet, std::uint32_t timeoutMs) override;
    void setFlags(std::uint32_t flags) override;
    void setPriority(std::uint32_t priority) override;
    void setPeer(ENetPeer* peer) override;
    void clearPeer() override;
    ENetPeer* getPeer() const override;

private:
    std::unique_ptr<ChannelImpl> m_impl;
};

// Makes the channels of a service peer; the caller owns them.
class IChannelFactory {
public:
    virtual std::unique_ptr<IInternalChannel> create(ChannelId id) = 0;
    virtual ~IChannelFactory() = default;
};

} // namespace zel::quornet::service::detail

#endif

// The channels of a service peer. Every service peer has 32, numbered by
// ChannelId; a channel's id is also the ENet channel of everything sent on
// it.
//
// IChannel::send queues the packet for the network worker and returns its
// transmission id (written into the packet's header), or 0xFFFFFFFF when
// the peer is not connected and nothing was queued. A queued packet is
// dropped unsent when its time-out (0: 889200000 ms) passes first or the
// peer disconnects; nothing is reported back. Any thread may send.
//
// The flag word chooses the ENet delivery (other bits are kept, unused):
//   bit value 1 set                              reliable
//   bit value 1 clear, bit values 2 and 8 set    unsequenced
//   any other word                               unreliable, sequenced
// Defaults: flag word 10 (unsequenced), priority 128; a smaller priority
// is sent earlier within one pass of the worker.
#ifndef QUORNET_QUORNET_SERVICE_ICHANNEL_H
#define QUORNET_QUORNET_SERVICE_ICHANNEL_H

#include <cstdint>

#include "QuorNet/quornet/service/Packet.h"

namespace zel::quornet::service {

enum ChannelId : std::uint32_t {
    CHANNEL_0, CHANNEL_1, CHANNEL_2, CHANNEL_3, CHANNEL_4, CHANNEL_5, CHANNEL_6, CHANNEL_7,
    CHANNEL_8, CHANNEL_9, CHANNEL_10, CHANNEL_11, CHANNEL_12, CHANNEL_13, CHANNEL_14, CHANNEL_15,
    CHANNEL_16, CHANNEL_17, CHANNEL_18, CHANNEL_19, CHANNEL_20, CHANNEL_21, CHANNEL_22, CHANNEL_23,
    CHANNEL_24, CHANNEL_25, CHANNEL_26, CHANNEL_27, CHANNEL_28, CHANNEL_29, CHANNEL_30, CHANNEL_31
};

constexpr std::uint32_t kChannelCount = 32;

// Names of the bits of the channel flag word.
constexpr std::uint32_t kChannelFlagReliable = 1;
constexpr std::uint32_t kChannelFlagUnsequenced = 2;
constexpr std::uint32_t kChannelFlagUnreliable = 8;

class IChannel {
public:
    virtual ChannelId getId() const = 0;
    virtual std::uint32_t getFlags() const = 0;
    virtual std::uint32_t getPriority() const = 0;
    virtual std::uint32_t send(const PacketPtr& packet, std::uint32_t timeoutMs) = 0;
    virtual ~IChannel() = default;
};

class IConfigurableChannel : public IChannel {
public:
    virtual void setFlags(std::uint32_t flags) = 0;
    virtual void setPriority(std::uint32_t priority) = 0;
};

} // namespace zel::quornet::service

#endif

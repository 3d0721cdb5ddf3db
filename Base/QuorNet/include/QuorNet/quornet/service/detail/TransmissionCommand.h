// One queued send and the interface of the manager that carries it out.
//
// TransmissionCommand (pooled, 512-byte blocks): the packet, its
// transmission id, the ENet peer and channel to send on, the channel's
// priority at the time of the send, a running stop watch that expires at
// the send's time-out, and the active flag (cleared once sent or
// cancelled). Commands are made by IChannel::send only. The sending
// channel goes with them: a command is sent only while that channel is
// still attached to the same ENet peer, so a send posted just before a
// disconnection never reaches another service that ENet has given the
// freed peer to meanwhile.
//
// ITransmissionManager runs on the network worker thread only:
//   process: sends every queued command in priority order, dropping the
//     expired and cancelled ones;
//   add: queues a command;
//   cancel: drops the queued commands of a disconnected ENet peer.
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_TRANSMISSIONCOMMAND_H
#define QUORNET_QUORNET_SERVICE_DETAIL_TRANSMISSIONCOMMAND_H

#include <cstdint>
#include <memory>

#include <boost/intrusive_ptr.hpp>

#include "QuorNet/enet/ENetTypes.h"
#include "QuorNet/quornet/service/Packet.h"
#include "ZelBasic/RefCountingObject.h"
#include "ZelBasic/SmallObject.h"
#include "ZelBasic/StopWatch.h"

namespace zel::quornet::service::detail {

class IInternalChannel;

class TransmissionCommand : public zel::util::RefCountingObject<zel::util::MultiThread>,
                            public zel::memory::SmallObject<512> {
public:
    TransmissionCommand(const PacketPtr& packet, std::uint32_t transmissionId, ENetPeer* peer,
                        std::uint32_t channelId, std::uint32_t priority, std::shared_ptr<zel::time::StopWatch> stopWatch,
                        const IInternalChannel* channel = nullptr)
        : packet(packet), transmissionId(transmissionId), peer(peer), channelId(channelId), priority(priority),
          stopWatch(std::move(stopWatch)), active(true), channel(channel)
    {
    }

    PacketPtr packet;
    std::uint32_t transmissionId;
    ENetPeer* peer;
    std::uint32_t channelId;
    std::uint32_t priority;
    std::shared_ptr<zel::time::StopWatch> stopWatch;
    bool active;
    // Null: sent whatever the channel's state.
    const IInternalChannel* channel;
};

using TransmissionCommandPtr = boost::intrusive_ptr<TransmissionCommand>;

class ITransmissionManager {
public:
    virtual void process() = 0;
    virtual void add(const TransmissionCommandPtr& command) = 0;
    virtual void cancel(ENetPeer* peer) = 0;
    virtual ~ITransmissionManager() = default;
};

} // namespace zel::quornet::service::detail

#endif

/*
 * Turns a packet into a transmission command and hands it to the network worker. send() runs on
 * the caller's side: it stamps the packet with an id, takes the peer, flags and priority of that
 * moment and posts an event, whose command then adds the transmission to the manager. Flags and
 * priority are atomics and the peer has a lock, so they can be changed while others send.
 */
#include "QuorNet/quornet/service/detail/Channel.h"

#include <enet/enet.h>

#include <atomic>
#include <mutex>
#include <utility>

#include "ZelBasic/AssertionFailure.h"

namespace zel::quornet::service::detail {

// Reliable wins over the other bits. Unsequenced counts only together with unreliable; alone it
// gives 0, which in ENet is unreliable but sequenced delivery.
std::uint32_t enetFlagsOf(std::uint32_t channelFlags)
{
    if ((channelFlags & kChannelFlagReliable) != 0) {
        return ENET_PACKET_FLAG_RELIABLE;
    }
    if ((channelFlags & kChannelFlagUnsequenced) != 0 && (channelFlags & kChannelFlagUnreliable) != 0) {
        return ENET_PACKET_FLAG_UNSEQUENCED;
    }
    return 0;
}

namespace {

// A packet's command for the transmission manager, carried to the network
// worker in the event itself (no functor of its own to allocate).
class EvTransmit : public EvCommand, private EvCommand::ICommand {
public:
    EvTransmit(ITransmissionManager* manager, TransmissionCommandPtr command)
        : m_manager(manager), m_command(std::move(command))
    {
    }

    // The event is its own command. The const_cast is valid because send() creates the object as
    // non-const.
    EvCommand::ICommand& getCommand() const override { return const_cast<EvTransmit&>(*this); }

private:
    void execute() override { m_manager->add(m_command); }

    // Not owned, so the manager has to outlive the events still queued.
    ITransmissionManager* m_manager;
    TransmissionCommandPtr m_command;
};

} // namespace

class ChannelImpl {
public:
    explicit ChannelImpl(const Channel::Config& config)
        : m_config(config), m_peer(nullptr), m_flags(10), m_enetFlags(enetFlagsOf(10)), m_priority(128)
    {
        zel::assert::assertNotNull(config.pServiceEventProcessor, "config.pServiceEventProcessor", "Channel", __LINE__);
        zel::assert::assertNotNull(config.pTransmissionManager, "config.pTransmissionManager", "Channel", __LINE__);
        zel::assert::assertNotNull(config.spIdGenerator.get(), "config.spIdGenerator", "Channel", __LINE__);
        zel::assert::assertNotNull(config.spStopWatchFactory.get(), "config.spStopWatchFactory", "Channel", __LINE__);
    }

    std::uint32_t send(const IInternalChannel& self, const PacketPtr& packet, std::uint32_t timeoutMs)
    {
        zel::assert::assertNotNull(packet.get(), "packet", "Channel", __LINE__);
        // Taken once under the lock, so the test and the command use the same peer even if
        // clearPeer() runs in between.
        ENetPeer* const peer = getPeer();
        if (peer == nullptr) {
            // Without a peer nothing is queued. The packet is stamped all the same, so that it
            // does not keep the id of an earlier send.
            packet->setTransmissionId(Packet::kNoTransmissionId);
            return Packet::kNoTransmissionId;
        }
        const std::uint32_t id = m_config.spIdGenerator->next();
        packet->setTransmissionId(id);
        // A time-out of 0 stands for no limit set by the caller and is replaced by
        // kUnlimitedSendTimeoutMs.
        auto watch = m_config.spStopWatchFactory->create(timeoutMs == 0 ? kUnlimitedSendTimeoutMs : timeoutMs);
        packet->addENetFlags(m_enetFlags.load());
        TransmissionCommandPtr command(
            new TransmissionCommand(packet, id, peer, m_config.id, m_priority.load(), std::move(watch), &self));
        // Comes last, because the worker may pick up the packet as soon as the event is posted; id
        // and flags must be in place by then.
        m_config.pServiceEventProcessor->dispatch(new EvTransmit(m_config.pTransmissionManager, std::move(command)));
        return id;
    }

    ENetPeer* getPeer() const
    {
        std::lock_guard<std::mutex> lock(m_peerLock);
        return m_peer;
    }

    void setPeer(ENetPeer* peer)
    {
        std::lock_guard<std::mutex> lock(m_peerLock);
        m_peer = peer;
    }

    // The copy shares ownership of the id generator and the watch factory, but the event processor
    // and the transmission manager are plain pointers that must outlive the channel.
    Channel::Config m_config;
    mutable std::mutex m_peerLock;
    ENetPeer* m_peer;
    std::atomic<std::uint32_t> m_flags;
    std::atomic<std::uint32_t> m_enetFlags;
    std::atomic<std::uint32_t> m_priority;
};

Channel::Channel(const Config& config) : m_impl(std::make_unique<ChannelImpl>(config)) {}

Channel::~Channel() = default;

ChannelId Channel::getId() const
{
    return m_impl->m_config.id;
}

std::uint32_t Channel::getFlags() const
{
    return m_impl->m_flags.load();
}

std::uint32_t Channel::getPriority() const
{
    return m_impl->m_priority.load();
}

std::uint32_t Channel::send(const PacketPtr& packet, std::uint32_t timeoutMs)
{
    return m_impl->send(*this, packet, timeoutMs);
}

void Channel::setFlags(std::uint32_t flags)
{
    // The two values change one after the other, not together. No reader needs both: getFlags()
    // reads the first and send() the second.
    m_impl->m_flags.exchange(flags);
    m_impl->m_enetFlags.exchange(enetFlagsOf(flags));
}

void Channel::setPriority(std::uint32_t priority)
{
    m_impl->m_priority.exchange(priority);
}

void Channel::setPeer(ENetPeer* peer)
{
    m_impl->setPeer(peer);
}

void Channel::clearPeer()
{
    m_impl->setPeer(nullptr);
}

ENetPeer* Channel::getPeer() const
{
    return m_impl->getPeer();
}

} // namespace zel::quornet::service::detail

/*
 * Builds a handshake service for a given peer from named properties, which have to be set under
 * the exact types that create() reads. Only the channel may be left out; the constructor stores an
 * empty one so that the key exists.
 */
#include "QuorNet/quornet/peer/detail/ThreeWayHandshakeServiceBuilder.h"

#include "ZelBasic/AssertionFailure.h"

namespace zel::quornet::peer::detail {

using zel::quornet::service::IChannel;
using zel::quornet::service::detail::IStopWatchFactory;

ThreeWayHandshakeServiceBuilder::ThreeWayHandshakeServiceBuilder()
{
    set("Channel", std::shared_ptr<IChannel>());
}

std::shared_ptr<IConnectionService> ThreeWayHandshakeServiceBuilder::create(const std::shared_ptr<IPeer>& remotePeer)
{
    zel::assert::assertNotNull(remotePeer.get(), "spRemotePeer",
                               "Base/QuorNet/Source/quornet/peer/detail/ThreeWayHandshakeService", __LINE__);
    set("RemotePeer", remotePeer);
    std::shared_ptr<IChannel> channel = get<std::shared_ptr<IChannel>>("Channel");
    // The new channel is not stored back, so a further create() call makes one for its own peer,
    // while a channel set by the user serves every service built.
    if (!channel) {
        channel = remotePeer->createChannel(5, 128);
    }
    return std::make_shared<ThreeWayHandshakeService>(
        get<zel::events::IEventService*>("EventService"), get<zel::time::ITimerService*>("TimerService"),
        get<std::shared_ptr<IStopWatchFactory>>("StopWatchFactory"), get<std::shared_ptr<IPeer>>("RemotePeer"),
        static_cast<std::uint32_t>(get<std::int32_t>("Timeout")), get<HandshakePacketIds>("PacketId"), channel,
        static_cast<std::uint32_t>(get<std::int32_t>("SequenceStart")));
}

} // namespace zel::quornet::peer::detail

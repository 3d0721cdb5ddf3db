#include "QuorNet/quornet/peer/detail/PeerSessionManagerBuilder.h"

#include <cstdint>

#include "QuorNet/quornet/peer/detail/PeerSessionFsm.h"
#include "QuorNet/quornet/peer/detail/PeerSessionManager.h"
#include "QuorNet/quornet/peer/detail/SessionListenerContainer.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/util/Random.h"

namespace zel::quornet::peer::detail {

using zel::quornet::service::IChannel;
using zel::quornet::service::NetGuid;
using zel::quornet::service::detail::IStopWatchFactory;

namespace {

// The first sequence number of a new handshake service: random, so a
// restarted program does not repeat the numbers of its earlier instance.
std::int32_t randomSequenceStart()
{
    return zel::math::Random::instance()->next();
}

} // namespace

std::shared_ptr<ISessionManager> PeerSessionManagerBuilder::create(const std::shared_ptr<IPeer>& remotePeer)
{
    set("RemotePeer", remotePeer);
    auto listeners = std::make_shared<SessionListenerContainer>();
    const std::shared_ptr<IPeer>& peer = get<std::shared_ptr<IPeer>>("RemotePeer");
    zel::assert::assertNotNull(peer.get(), "RemotePeer", "Base/QuorNet/Source/quornet/peer/detail/PeerSessionManagerBuilder",
                               __LINE__);
    const std::shared_ptr<IChannel> channel = peer->createChannel(5, 128);

    m_handshakeBuilder.set("EventService", get<zel::events::IEventService*>("EventService"));
    m_handshakeBuilder.set("TimerService", get<zel::time::ITimerService*>("TimerService"));
    m_handshakeBuilder.set("StopWatchFactory", get<std::shared_ptr<IStopWatchFactory>>("StopWatchFactory"));
    m_handshakeBuilder.set("SequenceStart", randomSequenceStart());
    m_handshakeBuilder.set("Timeout", static_cast<std::int32_t>(get<std::uint32_t>("ConnectionAttemptTimeout")));
    m_handshakeBuilder.set("Channel", channel);
    m_handshakeBuilder.set("PacketId", HandshakePacketIds{7, 8, 9});
    const std::shared_ptr<IConnectionService> connectionService = m_handshakeBuilder.create(peer);

    auto data = std::make_shared<PeerSessionFsmData>(
        get<zel::events::IEventService*>("EventService"), get<zel::time::ITimerService*>("TimerService"),
        connectionService, listeners, peer, channel, get<std::uint32_t>("SessionInfoTimeout"), get<NetGuid>("Guid"));
    auto fsm = std::make_shared<PeerSessionFsm>(data);
    return std::make_shared<PeerSessionManager>(fsm, listeners);
}

} // namespace zel::quornet::peer::detail

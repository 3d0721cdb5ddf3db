// Test support: three-way handshake services on test wires. makeHandshake
// builds a service with the packet ids 7 (Syn), 8 (SynAck) and 9 (Ack) over
// a peer. A HandshakeSide is one node's end of a wire: its own queued event
// service, timers and stop-watch pool on the test's clock, and the service
// over a WirePeer. exchangeWire carries the packets both ways, or loses
// them, until the wire is quiet.
#ifndef QUORNETTEST_HANDSHAKEWIRE_H
#define QUORNETTEST_HANDSHAKEWIRE_H

#include <cstdint>
#include <memory>
#include <vector>

#include "QuorNet/quornet/peer/IConnectionService.h"
#include "QuorNet/quornet/peer/detail/ThreeWayHandshakeServiceBuilder.h"
#include "QuorNetTest/ContextFakes.h"
#include "QuorNetTest/WirePeer.h"
#include "ZelGeneral/memory/StopWatchPool.h"
#include "support/ManualTimerService.h"

namespace peertest {

inline std::shared_ptr<zel::quornet::peer::IConnectionService> makeHandshake(
    zel::events::IEventService& events, zel::time::ITimerService& timers,
    const std::shared_ptr<zel::quornet::service::detail::IStopWatchFactory>& watches,
    const std::shared_ptr<zel::quornet::peer::IPeer>& peer, std::int32_t timeoutMs, std::int32_t sequenceStart)
{
    zel::quornet::peer::detail::ThreeWayHandshakeServiceBuilder builder;
    builder.set("EventService", &events);
    builder.set("TimerService", &timers);
    builder.set("StopWatchFactory", watches);
    builder.set("PacketId", zel::quornet::peer::detail::HandshakePacketIds{7, 8, 9});
    builder.set("Timeout", timeoutMs);
    builder.set("SequenceStart", sequenceStart);
    return builder.create(peer);
}

struct HandshakeSide {
    HandshakeSide(std::uint32_t sequenceStart, std::int32_t timeoutMs, std::uint32_t watchCount,
                  zel::time::ITimeStampProvider& clock)
        : timers(events),
          peer(std::make_shared<WirePeer>()),
          watches(std::make_shared<zel::quornet::service::detail::StopWatchPool>(watchCount, 0, clock)),
          service(makeHandshake(events, timers, watches, peer, timeoutMs, static_cast<std::int32_t>(sequenceStart)))
    {
    }

    // A connect of the service; the attempt reports to the listener.
    void connect(zel::quornet::peer::IConnectionListener& listener)
    {
        clients.push_back(service->connect());
        clients.back()->addListener(&listener);
    }

    QueueEventService events;
    ManualTimerService timers;
    std::shared_ptr<WirePeer> peer;
    std::shared_ptr<zel::quornet::service::detail::StopWatchPool> watches;
    std::shared_ptr<zel::quornet::peer::IConnectionService> service;
    std::vector<std::shared_ptr<zel::quornet::peer::IConnectionProvider>> clients;
};

// Takes what one side put on its wire and delivers it to the other (carry)
// or drops it; whether there was anything.
inline bool carryWire(HandshakeSide& from, HandshakeSide& to, bool carry)
{
    std::vector<zel::quornet::service::PacketPtr> packets;
    packets.swap(from.peer->wire);
    if (carry) {
        for (const zel::quornet::service::PacketPtr& packet : packets) {
            to.peer->deliver(packet);
        }
    }
    return !packets.empty();
}

// Delivers both sides' queues and carries (or loses) the packets until the
// wire is quiet.
inline void exchangeWire(HandshakeSide& a, HandshakeSide& b, bool carry)
{
    for (bool moved = true; moved;) {
        a.events.pump();
        b.events.pump();
        const bool fromA = carryWire(a, b, carry);
        const bool fromB = carryWire(b, a, carry);
        moved = fromA || fromB;
    }
}

} // namespace peertest

#endif

// The three-way handshake between two nodes' services joined by a wire,
// driven by the input one operation byte at a time:
//   bits 0-1  0: A connects, 1: B connects, 2: the time-out passes,
//             3: a packet comes from the peer to one side (bit 2: B, else
//             A), its id (the next byte: Syn, SynAck, Ack or another) and
//             payload (the byte after: its length, modulo 24, then that
//             many bytes) from the input
//   bit 3     the packets on the wire are carried to the other side; else
//             they are lost
// Whatever came and was lost, once two time-outs have passed a connect of
// A opens a connection on both sides.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "QuorNet/quornet/peer/detail/ThreeWayHandshakeServiceBuilder.h"
#include "QuorNetTest/ContextFakes.h"
#include "QuorNetTest/WirePeer.h"
#include "ZelGeneral/memory/StopWatchPool.h"
#include "ZelGeneralTest/ManualTimerService.h"

namespace {

using namespace zel::quornet::peer;
using namespace zel::quornet::peer::detail;
using peertest::WirePeer;
using zel::quornet::service::Packet;
using zel::quornet::service::PacketPtr;

constexpr std::int32_t kHandshakeTimeout = 1500;
constexpr HandshakePacketIds kHandshakeIds{7, 8, 9};
// A stop watch for each connect of an input of at most 4096 bytes, as the
// program's pools hold thousands.
constexpr std::uint32_t kHandshakeWatches = 5000;

class HandshakeClock : public zel::time::ITimeStampProvider {
public:
    zel::time::TimeStamp now() override { return zel::time::TimeStamp(micros, 1000000u, 0); }
    std::uint64_t micros = 0;
};

class Connections : public IConnectionListener {
public:
    void onConnected(IConnectionProvider&) override { ++connected; }
    void onConnectionFailed(IConnectionProvider&) override {}
    void onConnectionCancelled(IConnectionProvider&) override {}
    int connected = 0;
};

struct Side {
    Side(std::uint32_t sequenceStart, HandshakeClock& clock)
        : timers(events),
          peer(std::make_shared<WirePeer>()),
          watches(std::make_shared<zel::quornet::service::detail::StopWatchPool>(kHandshakeWatches, 0, clock))
    {
        ThreeWayHandshakeServiceBuilder builder;
        builder.set("EventService", static_cast<zel::events::IEventService*>(&events));
        builder.set("TimerService", static_cast<zel::time::ITimerService*>(&timers));
        builder.set("StopWatchFactory", std::shared_ptr<zel::quornet::service::detail::IStopWatchFactory>(watches));
        builder.set("PacketId", kHandshakeIds);
        builder.set("Timeout", kHandshakeTimeout);
        builder.set("SequenceStart", static_cast<std::int32_t>(sequenceStart));
        service = builder.create(peer);
        service->addListener(&listener);
    }

    void connect()
    {
        clients.push_back(service->connect());
        clients.back()->addListener(&listener);
    }

    peertest::QueueEventService events;
    ManualTimerService timers;
    std::shared_ptr<WirePeer> peer;
    std::shared_ptr<zel::quornet::service::detail::StopWatchPool> watches;
    Connections listener;
    std::shared_ptr<IConnectionService> service;
    std::vector<std::shared_ptr<IConnectionProvider>> clients;
};

class Wire {
public:
    Wire(std::uint32_t startA, std::uint32_t startB) : a(startA, clock), b(startB, clock) {}

    // Carries (or loses) the packets until the wire is quiet.
    void exchange(bool carry)
    {
        for (bool moved = true; moved;) {
            a.events.pump();
            b.events.pump();
            const bool fromA = move(a, b, carry);
            const bool fromB = move(b, a, carry);
            moved = fromA || fromB;
        }
    }
    void passTimeout(bool carry)
    {
        clock.micros += kHandshakeTimeout * 1000ull;
        a.timers.fireAll();
        b.timers.fireAll();
        exchange(carry);
    }

    HandshakeClock clock;
    Side a;
    Side b;

private:
    static bool move(Side& from, Side& to, bool carry)
    {
        std::vector<PacketPtr> packets;
        packets.swap(from.peer->wire);
        if (carry) {
            for (const PacketPtr& packet : packets) {
                to.peer->deliver(packet);
            }
        }
        return !packets.empty();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    if (size < 2) {
        return 0;
    }
    Wire wire(data[0] * 0x01010101u, data[1] * 0x10101010u);
    std::size_t at = 2;
    while (at < size) {
        const std::uint8_t op = data[at++];
        const bool carry = (op & 8) != 0;
        switch (op & 3) {
        case 0: wire.a.connect(); break;
        case 1: wire.b.connect(); break;
        case 2: wire.passTimeout(carry); break;
        default: {
            const std::uint32_t id = 7 + (at < size ? data[at++] % 4 : 0);
            std::uint32_t length = at < size ? data[at++] % 24 : 0;
            length = static_cast<std::uint32_t>(std::min<std::size_t>(length, size - at));
            const PacketPtr packet(new Packet(id, length));
            if (length != 0) {
                std::memcpy(packet->getPayload(), data + at, length);
            }
            at += length;
            ((op & 4) != 0 ? wire.b : wire.a).peer->deliver(packet);
            break;
        }
        }
        wire.exchange(carry);
    }
    wire.passTimeout(true);
    wire.passTimeout(true);
    const int connectedA = wire.a.listener.connected;
    const int connectedB = wire.b.listener.connected;
    wire.a.connect();
    wire.exchange(true);
    // The client of A, the service of B.
    if (wire.a.listener.connected != connectedA + 1 || wire.b.listener.connected != connectedB + 1) {
        std::abort();
    }
    return 0;
}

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

#include "FuzzSupport.h"
#include "QuorNetTest/HandshakeWire.h"
#include "ZelBasicTest/ManualClocks.h"

namespace {

using namespace zel::quornet::peer;
using namespace zel::quornet::peer::detail;
using zel::quornet::service::Packet;
using zel::quornet::service::PacketPtr;

constexpr std::int32_t kHandshakeTimeout = 1500;
// A stop watch for each connect of an input of at most 4096 bytes, as the
// program's pools hold thousands.
constexpr std::uint32_t kHandshakeWatches = 5000;

class Connections : public IConnectionListener {
public:
    void onConnected(IConnectionProvider&) override { ++connected; }
    void onConnectionFailed(IConnectionProvider&) override {}
    void onConnectionCancelled(IConnectionProvider&) override {}
    int connected = 0;
};

// A side whose service and attempts count the connections in one listener.
struct Side : peertest::HandshakeSide {
    Side(std::uint32_t sequenceStart, ManualTimeStamps& clock)
        : HandshakeSide(sequenceStart, kHandshakeTimeout, kHandshakeWatches, clock)
    {
        service->addListener(&listener);
    }

    void connect() { HandshakeSide::connect(listener); }

    Connections listener;
};

class Wire {
public:
    Wire(std::uint32_t startA, std::uint32_t startB) : a(startA, clock), b(startB, clock) {}

    // Carries (or loses) the packets until the wire is quiet.
    void exchange(bool carry) { peertest::exchangeWire(a, b, carry); }
    void passTimeout(bool carry)
    {
        clock.advanceMs(kHandshakeTimeout);
        a.timers.fireAll();
        b.timers.fireAll();
        exchange(carry);
    }

    ManualTimeStamps clock{1000000};
    Side a;
    Side b;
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

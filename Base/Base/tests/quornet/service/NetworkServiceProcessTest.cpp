// Two and three real programs on 127.0.0.1 (quornet_peer), each with the
// network service of its module: connection, packets on reliable and
// unsequenced channels, a removed packet listener, a peer killed and one
// started again, an unconfigured end point refused, and bad packets from
// an accepted one. The base port is the test process's own, so that test
// programs may run side by side.
#include <enet/enet.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "ZelBasicTest/TestPorts.h"
#include "ZelGeneralTest/PeerProcess.h"
#include "quornet/RawEnetClient.h"

namespace {

using namespace std::chrono_literals;

// How long a connection or a disconnection may take to be reported on a
// loaded machine.
constexpr std::chrono::milliseconds kReported = 60s;

std::vector<std::string> peerArguments(int module, int basePort)
{
    return {std::to_string(module), "-port=" + std::to_string(basePort)};
}

std::string loopback(int port)
{
    return "127.0.0.1:" + std::to_string(port);
}

// The numbers of a "stats" answer: received, bad, out of order.
struct Stats {
    int received = -1;
    int bad = -1;
    int disorder = -1;
};

Stats stats(PeerProcess& peer, int channel)
{
    std::istringstream in(peer.ask("stats " + std::to_string(channel), "stats"));
    std::string word;
    int number = 0;
    Stats result;
    in >> word >> number >> result.received >> result.bad >> result.disorder;
    return result;
}

// Asks until the channel has the count (or the time is up).
Stats waitForPackets(PeerProcess& peer, int channel, int count, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    Stats result = stats(peer, channel);
    while (result.received < count && std::chrono::steady_clock::now() < deadline) {
        peer.waitFor("never", 50ms);
        result = stats(peer, channel);
    }
    return result;
}

// The counts of a "drops" answer: the refused datagrams, the short packets.
struct Drops {
    std::uint64_t refused = 0;
    std::uint64_t shorter = 0;
};

Drops drops(PeerProcess& peer)
{
    std::istringstream in(peer.ask("drops", "drops"));
    std::string word;
    Drops result;
    in >> word >> result.refused >> result.shorter;
    return result;
}

// Asks until the count has at least the number (or the time is up);
// meanwhile the raw host, if any, is serviced, as it must be for its
// packets to go out and be resent.
std::uint64_t waitForDrops(PeerProcess& peer, std::uint64_t Drops::*count, std::uint64_t atLeast,
                           RawEnetClient* raw = nullptr)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    std::uint64_t result = drops(peer).*count;
    while (result < atLeast && std::chrono::steady_clock::now() < deadline) {
        if (raw != nullptr) {
            raw->service(50ms);
        } else {
            peer.waitFor("never", 50ms);
        }
        result = drops(peer).*count;
    }
    return result;
}

// Starts module 3 and module 10 and connects 3 to 10.
class ConnectedPair {
public:
    ConnectedPair() : low(peerArguments(3, base), "", "quornet_peer"), high(peerArguments(10, base), "", "quornet_peer")
    {
    }

    bool connect()
    {
        low.tell("connect 10");
        return !high.waitFor("connected " + loopback(base + 3), kReported).empty() &&
               !low.waitFor("connected " + loopback(base + 10), kReported).empty();
    }

    const int base = testPort();
    PeerProcess low;
    PeerProcess high;
};

TEST(NetworkServiceProcessTest, TwoProgramsConnectAndExchangeTenThousandReliablePacketsIntactAndInOrder)
{
    ConnectedPair pair;
    ASSERT_TRUE(pair.low.ready());
    ASSERT_TRUE(pair.high.ready());
    EXPECT_EQ(pair.low.endPoint(), loopback(testPort(3)));
    EXPECT_EQ(pair.high.endPoint(), loopback(testPort(10)));
    ASSERT_TRUE(pair.connect());

    pair.high.ask("expect 7 1400", "expecting");
    EXPECT_EQ(pair.low.ask("send 10 7 5 10000 1400", "sent").rfind("sent 10000 ", 0), 0u);
    const Stats reliable = waitForPackets(pair.high, 7, 10000, 60s);
    EXPECT_EQ(reliable.received, 10000);
    EXPECT_EQ(reliable.bad, 0);
    EXPECT_EQ(reliable.disorder, 0);

    // And back, on the last channel.
    pair.low.ask("expect 31 100", "expecting");
    pair.high.ask("send 3 31 1 200 100", "sent");
    const Stats back = waitForPackets(pair.low, 31, 200, 30s);
    EXPECT_EQ(back.received, 200);
    EXPECT_EQ(back.bad, 0);
}

TEST(NetworkServiceProcessTest, ThreeProgramsConnectEachToEachAndKeepTheirPacketsApart)
{
    const int base = testPort();
    PeerProcess first(peerArguments(0, base), "", "quornet_peer");
    PeerProcess second(peerArguments(7, base), "", "quornet_peer");
    PeerProcess third(peerArguments(12, base), "", "quornet_peer");
    ASSERT_TRUE(first.ready() && second.ready() && third.ready());
    first.tell("connect 7");
    first.tell("connect 12");
    second.tell("connect 12");
    EXPECT_FALSE(first.waitFor("connected " + loopback(base + 7), kReported).empty());
    EXPECT_FALSE(first.waitFor("connected " + loopback(base + 12), kReported).empty());
    EXPECT_FALSE(second.waitFor("connected " + loopback(base + 0), kReported).empty());
    EXPECT_FALSE(second.waitFor("connected " + loopback(base + 12), kReported).empty());
    EXPECT_FALSE(third.waitFor("connected " + loopback(base + 0), kReported).empty());
    EXPECT_FALSE(third.waitFor("connected " + loopback(base + 7), kReported).empty());

    third.ask("expect 8 500", "expecting");
    third.ask("expect 9 500", "expecting");
    first.ask("send 12 8 5 300 500", "sent");
    second.ask("send 12 9 5 200 500", "sent");
    const Stats fromFirst = waitForPackets(third, 8, 300, 30s);
    const Stats fromSecond = waitForPackets(third, 9, 200, 30s);
    EXPECT_EQ(fromFirst.received, 300);
    EXPECT_EQ(fromFirst.bad + fromFirst.disorder, 0);
    EXPECT_EQ(fromSecond.received, 200);
    EXPECT_EQ(fromSecond.bad + fromSecond.disorder, 0);
}

TEST(NetworkServiceProcessTest, UnsequencedPacketsArriveAndARemovedPacketListenerHearsNoMore)
{
    ConnectedPair pair;
    ASSERT_TRUE(pair.connect());
    pair.high.ask("expect 2 200", "expecting");
    pair.low.ask("send 10 2 10 50 200", "sent");
    const Stats unsequenced = waitForPackets(pair.high, 2, 50, 30s);
    EXPECT_GT(unsequenced.received, 0);
    EXPECT_EQ(unsequenced.bad, 0);

    pair.high.tell("unlisten 3");
    EXPECT_FALSE(pair.high.waitFor("listener-removed").empty());
    pair.high.ask("expect 4 10", "expecting");
    pair.low.ask("send 10 4 1 20 10", "sent");
    // A reliable packet sent after it, on a peer that still listens, shows
    // that everything before has arrived.
    pair.low.ask("expect 5 10", "expecting");
    pair.high.ask("send 3 5 1 1 10", "sent");
    EXPECT_EQ(waitForPackets(pair.low, 5, 1, 30s).received, 1);
    pair.high.waitFor("never", 200ms);
    EXPECT_EQ(stats(pair.high, 4).received, 0);
}

TEST(NetworkServiceProcessTest, AKilledPeerIsReportedDisconnectedAndItsSendsAreNoLongerQueued)
{
    ConnectedPair pair;
    ASSERT_TRUE(pair.connect());
    pair.low.kill();
    // The transport's time-out of a silent peer, seen late on a loaded machine.
    EXPECT_FALSE(pair.high.waitFor("disconnected " + loopback(testPort(3)), kReported).empty());
    EXPECT_EQ(pair.high.ask("send 3 0 5 10 10", "sent"), "sent 0 4294967295");

    // Started again, it is a new connection.
    PeerProcess again(peerArguments(3, testPort()), "", "quornet_peer");
    ASSERT_TRUE(again.ready());
    again.tell("connect 10");
    EXPECT_FALSE(pair.high.waitFor("connected " + loopback(testPort(3)), kReported).empty());
    EXPECT_FALSE(again.waitFor("connected " + loopback(testPort(10)), kReported).empty());
}

TEST(NetworkServiceProcessTest, AModuleStartedAgainBeforeItsTimeOutIsReportedDisconnectedAndConnectedAnew)
{
    ConnectedPair pair;
    ASSERT_TRUE(pair.connect());
    pair.low.kill();
    PeerProcess again(peerArguments(3, testPort()), "", "quornet_peer");
    ASSERT_TRUE(again.ready());
    again.tell("connect 10");
    EXPECT_FALSE(pair.high.waitFor("disconnected " + loopback(testPort(3)), kReported).empty());
    EXPECT_FALSE(pair.high.waitFor("connected " + loopback(testPort(3)), kReported).empty());
    EXPECT_FALSE(again.waitFor("connected " + loopback(testPort(10)), kReported).empty());

    pair.high.ask("expect 1 50", "expecting");
    again.ask("send 10 1 5 100 50", "sent");
    const Stats received = waitForPackets(pair.high, 1, 100, 30s);
    EXPECT_EQ(received.received, 100);
    EXPECT_EQ(received.bad, 0);
}

TEST(NetworkServiceProcessTest, AnEndPointOutsideTheTableIsNeverServedAndItsDatagramsAreCounted)
{
    ConnectedPair pair;
    ASSERT_TRUE(pair.connect());
    EXPECT_EQ(drops(pair.high).refused, 0u);

    // Beside the modules of the table (0 to 4, 7, 10 to 13, 120 and 121).
    const int strangerPort = testPort(14);
    RawEnetClient stranger(strangerPort);
    ASSERT_NE(stranger.host, nullptr);
    EXPECT_EQ(stranger.connect(testPort(10), 1500ms), nullptr);
    EXPECT_GT(waitForDrops(pair.high, &Drops::refused, 1), 0u);
    EXPECT_TRUE(pair.high.waitFor("connected", 100ms).empty());

    // An outgoing connection to it is refused too.
    pair.high.tell("connectto " + loopback(strangerPort));
    EXPECT_FALSE(
        pair.high.waitFor("QuorNetService: refused connection to " + loopback(strangerPort), kReported).empty());

    pair.high.ask("expect 3 20", "expecting");
    pair.low.ask("send 10 3 5 30 20", "sent");
    EXPECT_EQ(waitForPackets(pair.high, 3, 30, 30s).received, 30);
}

TEST(NetworkServiceProcessTest, BadPacketsFromAnAcceptedEndPointLeaveTheGoodPeerServed)
{
    ConnectedPair pair;
    ASSERT_TRUE(pair.connect());

    // Module 4's end point, from the table, but no network service.
    RawEnetClient raw(testPort(4));
    ASSERT_NE(raw.host, nullptr);
    ENetPeer* peer = raw.connect(testPort(10), kReported);
    ASSERT_NE(peer, nullptr);
    EXPECT_FALSE(pair.high.waitFor("connected " + loopback(testPort(4)), kReported).empty());

    std::mt19937 random(5);
    std::vector<std::uint8_t> bytes(70000);
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(random());
    }
    for (int channel = 0; channel < 32; ++channel) {
        for (std::size_t length = 0; length < 12; ++length) {
            enet_peer_send(peer, static_cast<enet_uint8>(channel),
                           enet_packet_create(bytes.data(), length, ENET_PACKET_FLAG_RELIABLE));
        }
        const std::size_t randomLength = 12 + random() % 2000;
        enet_peer_send(peer, static_cast<enet_uint8>(channel),
                       enet_packet_create(bytes.data() + channel, randomLength, ENET_PACKET_FLAG_UNSEQUENCED));
    }
    enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    EXPECT_EQ(waitForDrops(pair.high, &Drops::shorter, 32u * 12u, &raw), 32u * 12u);

    pair.high.ask("expect 6 300", "expecting");
    pair.low.ask("send 10 6 5 100 300", "sent");
    const Stats good = waitForPackets(pair.high, 6, 100, 30s);
    EXPECT_EQ(good.received, 100);
    EXPECT_EQ(good.bad, 0);
    EXPECT_EQ(good.disorder, 0);
}

} // namespace

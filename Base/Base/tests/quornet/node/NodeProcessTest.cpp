// Real programs on 127.0.0.1 (quornode_peer), each bringing its network up
// as the start-up does: the modules find each other through the handshake
// and the session exchange and report peers and nodes available, a killed
// program is reported unavailable and found again under its new guid after
// its restart, on either side, two programs adding each other at once
// settle in one session, bad packets of a raw client leave the session
// alone, a program whose network is off opens no socket, and events
// published on one node reach the subscribers on another, also after the
// subscriber's node has been killed and started again. The base port is
// the test process's own; the suites with kills and restarts run in
// processes of their own.
#include <arpa/inet.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

#include "ZelBasicTest/TestPorts.h"
#include "quornet/RawEnetClient.h"
#include "quornet/node/NodeProgram.h"

namespace nodeprocesstest {

using namespace std::chrono_literals;

// The words of an availability line.
constexpr std::size_t kGuidWord = 3;
constexpr std::size_t kFlagWord = 4;

// Both report each other available: the session line of the peer machine,
// the peer with the other's guid and the node with the same guid.
void expectMutuallyAvailable(NodeProgram& a, int portA, NodeProgram& b, int portB)
{
    for (auto [self, other, port] : {std::make_tuple(&a, &b, portB), std::make_tuple(&b, &a, portA)}) {
        EXPECT_FALSE(self->process.waitFor("PeerFsmData: peer available " + endPointOf(port), 30s).empty());
        const std::vector<std::string> peer = self->peerAvailable(port);
        ASSERT_EQ(peer.size(), 5u) << "no peer " << port;
        EXPECT_EQ(peer[kGuidWord], other->guid);
        // The first guid differs from the nil one of a peer never seen.
        EXPECT_EQ(peer[kFlagWord], "1");
        const std::vector<std::string> node = self->nodeAvailable(port);
        ASSERT_EQ(node.size(), 5u) << "no node " << port;
        EXPECT_EQ(node[kGuidWord], other->guid);
        EXPECT_EQ(self->find(other->guid), node[kFlagWord]);
    }
}

TEST(NodeProcessTest, TwoModulesFindEachOtherAndReportPeerAndNodeAvailable)
{
    NodeProgram low(0, testPort(), "0,10");
    NodeProgram high(10, testPort(), "0,10");
    ASSERT_TRUE(low.process.ready());
    ASSERT_TRUE(high.process.ready());
    ASSERT_FALSE(low.guid.empty());
    EXPECT_NE(low.guid, high.guid);
    EXPECT_FALSE(low.process.waitFor("Created QuorNet service at [ " + endPointOf(testPort()) + " ]").empty());
    expectMutuallyAvailable(low, testPort(), high, testPort(10));
    EXPECT_EQ(low.peers(), "peers 1 1");
    EXPECT_EQ(high.peers(), "peers 1 1");
}

TEST(NodeProcessTest, ThreeModulesMakeEveryPairAvailable)
{
    NodeProgram first(0, testPort(), "0,1,10");
    NodeProgram second(1, testPort(), "0,1,10");
    NodeProgram third(10, testPort(), "0,1,10");
    expectMutuallyAvailable(first, testPort(), second, testPort(1));
    expectMutuallyAvailable(first, testPort(), third, testPort(10));
    expectMutuallyAvailable(second, testPort(1), third, testPort(10));
    EXPECT_EQ(second.peers(), "peers 2 2");
}

TEST(NodeRestartProcessTest, AKilledAcceptingSideIsUnavailableAndFoundUnderItsNewGuidAfterItsRestart)
{
    NodeProgram low(0, testPort(), "0,10");
    auto high = std::make_unique<NodeProgram>(10, testPort(), "0,10");
    const std::string oldGuid = high->guid;
    ASSERT_EQ(low.peerAvailable(testPort(10)).size(), 5u);
    const std::vector<std::string> first = low.nodeAvailable(testPort(10));
    ASSERT_EQ(first.size(), 5u);

    high->process.kill();
    // The transport's time-out of a silent peer, seen late on a loaded machine.
    EXPECT_EQ(low.next("peer unavailable " + endPointOf(testPort(10)), 60s).size(), 4u);
    const std::vector<std::string> gone = low.next("node unavailable " + endPointOf(testPort(10)), 30s);
    ASSERT_EQ(gone.size(), 5u);
    EXPECT_EQ(gone[kGuidWord], oldGuid);

    high = std::make_unique<NodeProgram>(10, testPort(), "0,10");
    ASSERT_TRUE(high->process.ready());
    const std::vector<std::string> again = low.availableAgain("peer", testPort(10), oldGuid);
    ASSERT_EQ(again.size(), 5u);
    EXPECT_EQ(again[kGuidWord], high->guid);
    EXPECT_EQ(again[kFlagWord], "1");
    const std::vector<std::string> node = low.availableAgain("node", testPort(10), oldGuid);
    ASSERT_EQ(node.size(), 5u);
    EXPECT_EQ(node[kGuidWord], high->guid);
    EXPECT_EQ(low.find(oldGuid), "none");
    EXPECT_EQ(low.find(high->guid), first[kFlagWord]);
    EXPECT_FALSE(high->nodeAvailable(testPort()).empty());
}

TEST(NodeRestartProcessTest, AConnectingSideKilledAndStartedAgainIsSeenAgainBeforeTheTransportTimeOut)
{
    auto low = std::make_unique<NodeProgram>(0, testPort(), "0,10");
    NodeProgram high(10, testPort(), "0,10");
    ASSERT_EQ(high.peerAvailable(testPort()).size(), 5u);
    ASSERT_EQ(high.nodeAvailable(testPort()).size(), 5u);
    ASSERT_EQ(low->nodeAvailable(testPort(10)).size(), 5u);
    const std::string oldGuid = low->guid;

    low->process.kill();
    low = std::make_unique<NodeProgram>(0, testPort(), "0,10");
    ASSERT_TRUE(low->process.ready());
    // Inside the transport's time-out of a silent peer.
    EXPECT_EQ(high.next("peer unavailable " + endPointOf(testPort()), 25s).size(), 4u);
    const std::vector<std::string> again = high.availableAgain("peer", testPort(), oldGuid, 25s);
    ASSERT_EQ(again.size(), 5u);
    EXPECT_EQ(again[kGuidWord], low->guid);
    EXPECT_EQ(again[kFlagWord], "1");
    const std::vector<std::string> node = high.availableAgain("node", testPort(), oldGuid, 25s);
    ASSERT_EQ(node.size(), 5u);
    EXPECT_EQ(node[kGuidWord], low->guid);
    EXPECT_EQ(low->nodeAvailable(testPort(10)).size(), 5u);
}

TEST(NodeProcessTest, TwoModulesAddingEachOtherAtOnceSettleInOneSession)
{
    // No configured modules: the test adds them.
    NodeProgram a(2, testPort(), "");
    NodeProgram b(3, testPort(), "");
    a.process.tell("add 3");
    b.process.tell("add 2");
    // Crossing connections settle on a later connect tick: on a loaded
    // machine that takes longer than a plain start.
    ASSERT_EQ(a.peerAvailable(testPort(3), 90s).size(), 5u);
    ASSERT_EQ(b.peerAvailable(testPort(2), 30s).size(), 5u);
    EXPECT_EQ(a.nodeAvailable(testPort(3)).size(), 5u);
    EXPECT_EQ(b.nodeAvailable(testPort(2)).size(), 5u);
    // Several connect ticks later it is still the one session.
    EXPECT_TRUE(a.process.waitFor("peer unavailable", 5s).empty());
    EXPECT_TRUE(b.process.waitFor("peer unavailable", 100ms).empty());
    EXPECT_TRUE(a.process.waitFor("peer available", 100ms).empty());
    EXPECT_TRUE(b.process.waitFor("peer available", 100ms).empty());
    EXPECT_EQ(a.peers(), "peers 1 1");
    EXPECT_EQ(b.peers(), "peers 1 1");
}

// A packet as the network service frames it: packet id, transmission id,
// a spare word, then the payload.
std::vector<std::uint8_t> framed(std::uint32_t packetId, const std::vector<std::uint8_t>& payload)
{
    std::vector<std::uint8_t> bytes(12 + payload.size(), 0xFF);
    std::memcpy(bytes.data(), &packetId, 4);
    std::copy(payload.begin(), payload.end(), bytes.begin() + 12);
    return bytes;
}

// ENet disconnect commands as if sent from the end point on the port to the
// one on the other: one datagram for each peer slot and session number of
// the receiving host, written with their IP and UDP headers by a raw
// socket; acknowledged: the command asks for an acknowledgement (but, with
// no sent time in the header, ENet never sends one). False where the
// system refuses raw sockets.
bool forgeDisconnects(int fromPort, int toPort, bool acknowledged)
{
    const int raw = ::socket(AF_INET, SOCK_RAW, IPPROTO_RAW);
    if (raw < 0) {
        return false;
    }
    bool sent = true;
    for (std::uint16_t slot = 0; slot < 4; ++slot) {
        for (std::uint16_t session = 0; session < 4; ++session) {
            std::uint8_t datagram[20 + 8 + 10] = {};
            const std::uint16_t total = sizeof datagram;
            // IPv4: version 4, 5 words, TTL 64, UDP; the kernel fills in
            // the id and the checksum.
            datagram[0] = 0x45;
            datagram[2] = static_cast<std::uint8_t>(total >> 8);
            datagram[3] = static_cast<std::uint8_t>(total);
            datagram[8] = 64;
            datagram[9] = IPPROTO_UDP;
            const std::uint32_t loopback = htonl(INADDR_LOOPBACK);
            std::memcpy(datagram + 12, &loopback, 4);
            std::memcpy(datagram + 16, &loopback, 4);
            // UDP without checksum.
            std::uint8_t* udp = datagram + 20;
            udp[0] = static_cast<std::uint8_t>(fromPort >> 8);
            udp[1] = static_cast<std::uint8_t>(fromPort);
            udp[2] = static_cast<std::uint8_t>(toPort >> 8);
            udp[3] = static_cast<std::uint8_t>(toPort);
            udp[4] = 0;
            udp[5] = 18;
            // ENet: the peer id with the session in bits 12 and 13 and no
            // sent time, then the disconnect command (4) on channel 0xFF.
            std::uint8_t* enet = udp + 8;
            const std::uint16_t peerId = static_cast<std::uint16_t>(slot | (session << 12));
            enet[0] = static_cast<std::uint8_t>(peerId >> 8);
            enet[1] = static_cast<std::uint8_t>(peerId);
            enet[2] = acknowledged ? 0x84 : 4;
            enet[3] = 0xFF;
            sockaddr_in target{};
            target.sin_family = AF_INET;
            target.sin_addr.s_addr = loopback;
            sent = ::sendto(raw, datagram, sizeof datagram, 0, reinterpret_cast<sockaddr*>(&target), sizeof target) ==
                       static_cast<ssize_t>(sizeof datagram) &&
                   sent;
        }
    }
    ::close(raw);
    return sent;
}

// A connection dropped on one side only (here by disconnect commands
// forged with the other side's address) is seen on both sides, and the
// lower module, which makes the connections, makes it again: peers
// available on both, events delivered again.
TEST(NodeCutProcessTest, AConnectionCutOnOneSideIsSeenOnBothAndMadeAgain)
{
    struct Case {
        const char* name;
        bool cutLow;
        bool acknowledged;
        int offset; // of the base port among the test process's own
    };
    const Case cases[] = {
        {"connecting side, a disconnect awaiting its acknowledgement", true, true, 0},
        {"connecting side, a plain disconnect", true, false, 1},
        {"accepting side, a disconnect awaiting its acknowledgement", false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int base = testPort(c.offset);
        NodeProgram low(0, base, "0,10");
        NodeProgram high(10, base, "0,10");
        expectMutuallyAvailable(low, base, high, base + 10);
        ASSERT_TRUE(subscribed(high, low));

        NodeProgram& cut = c.cutLow ? low : high;
        NodeProgram& other = c.cutLow ? high : low;
        const int cutPort = c.cutLow ? base : base + 10;
        const int otherPort = c.cutLow ? base + 10 : base;
        if (!forgeDisconnects(otherPort, cutPort, c.acknowledged)) {
            GTEST_SKIP() << "no raw sockets here";
        }
        // Either side may learn it first: the other's time-out or the new
        // connection tells it.
        EXPECT_EQ(cut.next("peer unavailable " + endPointOf(otherPort), 60s).size(), 4u);
        EXPECT_EQ(other.next("peer unavailable " + endPointOf(cutPort), 60s).size(), 4u);
        EXPECT_EQ(cut.peerAvailable(otherPort, 60s).size(), 5u);
        EXPECT_EQ(other.peerAvailable(cutPort, 60s).size(), 5u);
        EXPECT_EQ(low.peers(), "peers 1 1");
        EXPECT_EQ(high.peers(), "peers 1 1");
        EXPECT_TRUE(subscribed(high, low));
    }
}

TEST(NodeBadPacketProcessTest, BadHandshakeAndSessionPacketsOfARawClientLeaveTheSessionAlone)
{
    auto low = std::make_unique<NodeProgram>(0, testPort(), "0,10");
    NodeProgram high(10, testPort(), "0,10");
    ASSERT_EQ(high.peerAvailable(testPort()).size(), 5u);

    // Module 4's end point: in the table, but no program.
    RawEnetClient raw(testPort(4));
    ASSERT_NE(raw.host, nullptr);
    ENetPeer* peer = raw.connect(testPort(10), 30s);
    ASSERT_NE(peer, nullptr);

    std::mt19937 random(25);
    auto bytes = [&](std::size_t count) {
        std::vector<std::uint8_t> out(count);
        for (auto& byte : out) {
            byte = static_cast<std::uint8_t>(random());
        }
        return out;
    };
    for (int channel = 0; channel < 32; ++channel) {
        for (std::uint32_t id = 7; id <= 12; ++id) {
            // Short, of the right size with random contents, over-long.
            for (const std::size_t size : {std::size_t{0}, std::size_t{3}, std::size_t{19}, std::size_t{20},
                                           std::size_t{25}, std::size_t{28}, std::size_t{29}, std::size_t{300}}) {
                const std::vector<std::uint8_t> packet = framed(id, bytes(size));
                enet_peer_send(peer, static_cast<enet_uint8>(channel),
                               enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
            }
        }
        const std::vector<std::uint8_t> noise = bytes(1 + random() % 64);
        enet_peer_send(peer, static_cast<enet_uint8>(channel),
                       enet_packet_create(noise.data(), noise.size(), ENET_PACKET_FLAG_RELIABLE));
    }
    raw.service(2000ms);
    EXPECT_TRUE(high.process.waitFor("peer unavailable " + endPointOf(testPort()), 1s).empty());
    // The raw client never presented a guid: one peer, available.
    EXPECT_EQ(high.peers(), "peers 1 1");

    // The session is still the one to renew after a restart.
    const std::string oldGuid = low->guid;
    low->process.kill();
    low = std::make_unique<NodeProgram>(0, testPort(), "0,10");
    const std::vector<std::string> again = high.availableAgain("peer", testPort(), oldGuid);
    ASSERT_EQ(again.size(), 5u);
    EXPECT_EQ(again[kGuidWord], low->guid);
    EXPECT_EQ(again[kFlagWord], "1");
}

TEST(NodeProcessTest, WithTheNetworkOffTheProgramOpensNoSocketAndAnswersWithTheDummies)
{
    NodeProgram off(0, testPort(), "0,10", true);
    ASSERT_TRUE(off.process.ready());
    const std::string refusal = "DummyQuorNodeManager does does not support this operation";
    EXPECT_NE(off.process.ask("add 10", "refused").find(refusal), std::string::npos);
    EXPECT_NE(off.process.ask("find " + off.guid, "refused").find(refusal), std::string::npos);
    EXPECT_EQ(off.peers(), "peers 0 0");
    // Past the first creation attempt of an enabled network.
    EXPECT_TRUE(off.process.waitFor("Created QuorNet service", 4s).empty());
    EXPECT_TRUE(testports::portBindable(testPort(), SOCK_DGRAM));
}

TEST(NodeEventProcessTest, EventsPublishedOnOneNodeReachTheSubscriberOnTheOtherInOrder)
{
    NodeProgram subscriber(0, testPort(), "0,10");
    NodeProgram publisher(10, testPort(), "0,10");
    ASSERT_TRUE(subscriber.process.ready());
    ASSERT_TRUE(publisher.process.ready());
    ASSERT_TRUE(subscribed(publisher, subscriber));

    std::vector<std::string> expected;
    for (int i = 1; i <= 20; ++i) {
        publisher.process.tell("publish plain " + std::to_string(i));
        expected.push_back("got plain " + std::to_string(i));
    }
    publisher.process.tell("publish text bore");
    publisher.process.tell("publish numbers 3,-1,70000");
    expected.push_back("got text bore");
    expected.push_back("got numbers 3,-1,70000");
    EXPECT_EQ(received(subscriber, expected.size()), expected);
}

TEST(NodeEventRestartProcessTest, EventsForAKilledNodeAreDroppedAndLaterOnesReachItsNewInstance)
{
    NodeProgram publisher(0, testPort(), "0,10");
    auto subscriber = std::make_unique<NodeProgram>(10, testPort(), "0,10");
    ASSERT_TRUE(subscriber->process.ready());
    ASSERT_TRUE(subscribed(publisher, *subscriber));

    subscriber->process.kill();
    publisher.process.tell("publish plain 100");
    subscriber = std::make_unique<NodeProgram>(10, testPort(), "0,10");
    ASSERT_TRUE(subscriber->process.ready());
    ASSERT_TRUE(subscribed(publisher, *subscriber));
    publisher.process.tell("publish plain 101");
    EXPECT_EQ(received(*subscriber, 1), std::vector<std::string>{"got plain 101"})
        << "the event published while the node was away is not delivered to its new instance";
}

} // namespace nodeprocesstest

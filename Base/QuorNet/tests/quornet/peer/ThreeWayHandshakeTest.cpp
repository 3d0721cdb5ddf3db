// The three-way handshake between two services joined by a test wire: the
// packets on the wire, crossing and equal Syns, late answers, the wrap of
// the sequence numbers, a second connect, services sharing a context, and
// bad packets.
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <enet/enet.h>

#include <gtest/gtest.h>

#include "QuorNet/quornet/peer/detail/ThreeWayHandshakeServiceBuilder.h"
#include "QuorNetTest/ContextFakes.h"
#include "QuorNetTest/HandshakeWire.h"
#include "QuorNetTest/WirePeer.h"
#include "ZelGeneral/util/PropertyExceptions.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/memory/StopWatchPool.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "support/ManualTimerService.h"

namespace {

using namespace zel::quornet::peer;
using namespace zel::quornet::peer::detail;
using zel::quornet::service::Packet;
using zel::quornet::service::PacketPtr;

constexpr std::int32_t kTimeout = 1500;

std::vector<std::uint32_t> wordsOf(const Packet& packet)
{
    std::vector<std::uint32_t> words{packet.getPacketId()};
    const std::uint8_t* p = packet.getPayload();
    for (std::uint32_t at = 0; at + 4 <= packet.getPayloadSize(); at += 4) {
        words.push_back(static_cast<std::uint32_t>(p[at]) | static_cast<std::uint32_t>(p[at + 1]) << 8 |
                        static_cast<std::uint32_t>(p[at + 2]) << 16 | static_cast<std::uint32_t>(p[at + 3]) << 24);
    }
    return words;
}

using peertest::WirePeer;

class Recorder : public IConnectionListener {
public:
    Recorder(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void onConnected(IConnectionProvider&) override { m_log.push_back(m_name + " connected"); }
    void onConnectionFailed(IConnectionProvider&) override { m_log.push_back(m_name + " failed"); }
    void onConnectionCancelled(IConnectionProvider&) override { m_log.push_back(m_name + " cancelled"); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

// A side whose service and each of its attempts log under the side's name.
struct Side : peertest::HandshakeSide {
    Side(const std::string& name, std::uint32_t sequenceStart, ManualTimeStamps& clock, std::vector<std::string>& log)
        : HandshakeSide(sequenceStart, kTimeout, 64, clock), serviceListener(log, name + " service"), m_name(name),
          m_log(log)
    {
        service->addListener(&serviceListener);
    }

    void connect()
    {
        recorders.push_back(std::make_unique<Recorder>(m_log, m_name + " client" + std::to_string(clients.size() + 1)));
        HandshakeSide::connect(*recorders.back());
    }

    Recorder serviceListener;
    std::vector<std::unique_ptr<Recorder>> recorders;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

class HandshakeTest : public ::testing::Test {
protected:
    void make(std::uint32_t startA, std::uint32_t startB)
    {
        a = std::make_unique<Side>("A", startA, clock, log);
        b = std::make_unique<Side>("B", startB, clock, log);
    }

    // Carries the packets on the wire in both directions until it is quiet.
    void exchange() { peertest::exchangeWire(*a, *b, true); }
    void passTimeout(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            clock.advanceMs(kTimeout);
            a->timers.fireAll();
            b->timers.fireAll();
            exchange();
        }
    }

    ManualTimeStamps clock{1000000};
    std::vector<std::string> log;
    std::unique_ptr<Side> a;
    std::unique_ptr<Side> b;
};

TEST_F(HandshakeTest, OneSideOpensWithSynSynAckAck)
{
    make(99, 499);
    a->connect();
    exchange();
    EXPECT_EQ((std::vector<std::string>{"A client1 connected", "B service connected"}), log);
    ASSERT_EQ(2u, a->peer->sent.size());
    ASSERT_EQ(1u, b->peer->sent.size());
    EXPECT_EQ(20u, a->peer->sent[0]->getENetPacket()->dataLength);
    EXPECT_EQ((std::vector<std::uint32_t>{7, 100, 0}), wordsOf(*a->peer->sent[0]));
    EXPECT_EQ((std::vector<std::uint32_t>{8, 500, 101}), wordsOf(*b->peer->sent[0]));
    EXPECT_EQ((std::vector<std::uint32_t>{9, 101, 501}), wordsOf(*a->peer->sent[1]));

    // Both machines are idle again: a second handshake the other way works.
    log.clear();
    b->connect();
    exchange();
    EXPECT_EQ((std::vector<std::string>{"B client1 connected", "A service connected"}), log);
}

struct CrossingCase {
    const char* name;
    std::uint32_t startA;   // A's first number is startA + 1
    std::uint32_t startB;
    int timeouts;           // time-outs passed after the exchange
    std::vector<std::string> expected;
};

void PrintTo(const CrossingCase& c, std::ostream* out)
{
    *out << c.name;
}

class HandshakeCrossingTest : public HandshakeTest, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(HandshakeCrossingTest, BothSidesConnectAtOnce)
{
    const CrossingCase& c = GetParam();
    make(c.startA, c.startB);
    a->connect();
    b->connect();
    exchange();
    passTimeout(c.timeouts);
    EXPECT_EQ(c.expected, log) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandshakeCrossingTest,
    ::testing::Values(
        // A answers B's 200 (its own 100 is lower); B ignores A's 100.
        CrossingCase{"100 and 200", 99, 199, 0, {"B client1 connected", "A service connected", "A client1 cancelled"}},
        CrossingCase{"200 and 100", 199, 99, 0, {"A client1 connected", "B service connected", "B client1 cancelled"}},
        // Equal numbers: nobody answers; both fail within two time-outs.
        CrossingCase{"equal", 41, 41, 2, {"A client1 failed", "B client1 failed"}},
        // The largest number wraps: it is acknowledged with 0.
        CrossingCase{"wrap", 0xFFFFFFFEu, 5, 0, {"A client1 connected", "B service connected", "B client1 cancelled"}}),
    [](const ::testing::TestParamInfo<CrossingCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(HandshakeTest, WrappedSequenceIsAcknowledgedWithZero)
{
    make(0xFFFFFFFEu, 10);
    a->connect();
    exchange();
    EXPECT_EQ((std::vector<std::uint32_t>{7, 0xFFFFFFFF, 0}), wordsOf(*a->peer->sent[0]));
    EXPECT_EQ((std::vector<std::uint32_t>{8, 11, 0}), wordsOf(*b->peer->sent[0]));
    EXPECT_EQ((std::vector<std::uint32_t>{9, 0, 12}), wordsOf(*a->peer->sent[1]));
}

TEST_F(HandshakeTest, LateSynAckFailsTheAttemptAndSendsNoAck)
{
    make(99, 499);
    a->connect();
    a->events.pump();
    peertest::carryWire(*a, *b, true);
    b->events.pump();
    clock.advanceMs(kTimeout + 1);
    exchange();
    EXPECT_EQ((std::vector<std::string>{"A client1 failed"}), log);
    EXPECT_EQ(1u, a->peer->sent.size());   // the Syn only
    passTimeout(2);                        // B's server expires silently
    EXPECT_EQ((std::vector<std::string>{"A client1 failed"}), log);
}

TEST_F(HandshakeTest, SecondConnectIsCancelledWhenTheFirstCompletesOrFailsAlone)
{
    make(99, 499);
    a->connect();
    a->connect();
    exchange();
    EXPECT_EQ((std::vector<std::string>{"A client1 connected", "A client2 cancelled", "B service connected"}), log);
    EXPECT_EQ(2u, a->peer->sent.size());   // one Syn, one Ack

    log.clear();
    a->peer->wire.clear();
    a->connect();       // its Syn is lost
    a->connect();       // the machine is busy: never sent
    a->peer->wire.clear();
    passTimeout(2);
    EXPECT_EQ((std::vector<std::string>{"A client3 failed", "A client4 failed"}), log);
    log.clear();
    a->connect();       // back to idle: this one completes
    exchange();
    EXPECT_EQ((std::vector<std::string>{"A client5 connected", "B service connected"}), log);
}

TEST_F(HandshakeTest, ShortForeignAndRandomPacketsLeaveTheServiceWorking)
{
    make(99, 499);
    std::mt19937 random(166);
    for (int round = 0; round < 300; ++round) {
        const std::uint32_t size = random() % 12;
        PacketPtr packet(new Packet(6 + random() % 6, size));
        for (std::uint32_t i = 0; i < size; ++i) {
            packet->getPayload()[i] = static_cast<std::uint8_t>(random());
        }
        b->peer->deliver(packet);
        b->events.pump();
    }
    // A Syn from another peer is not this service's.
    WirePeer stranger;
    PacketPtr syn(new Packet(7, 8));
    b->service->addListener(&b->serviceListener);
    for (IPacketReceiver* receiver : b->peer->receivers) {
        receiver->receive(stranger, syn);
    }
    b->events.pump();
    b->peer->wire.clear();
    b->peer->sent.clear();
    passTimeout(2);
    log.clear();

    a->connect();
    exchange();
    EXPECT_EQ((std::vector<std::string>{"A client1 connected", "B service connected"}), log);
}

TEST_F(HandshakeTest, ServicesSharingAContextEachCheckTheirOwnTimeOut)
{
    peertest::QueueEventService events;
    ManualTimerService timers(events);
    auto watches = std::make_shared<zel::quornet::service::detail::StopWatchPool>(64, 0, clock);
    const auto firstPeer = std::make_shared<WirePeer>();
    const auto secondPeer = std::make_shared<WirePeer>();
    const std::shared_ptr<IConnectionService> first =
        peertest::makeHandshake(events, timers, watches, firstPeer, kTimeout, 10);
    const std::shared_ptr<IConnectionService> second =
        peertest::makeHandshake(events, timers, watches, secondPeer, kTimeout, 10);
    Recorder firstClient(log, "first");
    Recorder secondClient(log, "second");
    const std::shared_ptr<IConnectionProvider> firstAttempt = first->connect();
    const std::shared_ptr<IConnectionProvider> secondAttempt = second->connect();
    firstAttempt->addListener(&firstClient);
    secondAttempt->addListener(&secondClient);
    events.pump();
    // No answer comes: each attempt fails on its own service's check.
    for (int i = 0; i < 2; ++i) {
        clock.advanceMs(kTimeout);
        timers.fireAll();
        events.pump();
    }
    std::sort(log.begin(), log.end());
    EXPECT_EQ((std::vector<std::string>{"first failed", "second failed"}), log);
}

TEST_F(HandshakeTest, DestroyingTheServiceNotifiesNobodyAndDeregisters)
{
    make(99, 499);
    a->connect();
    a->events.pump();
    ASSERT_EQ(1u, a->peer->receivers.size());
    a->service.reset();
    EXPECT_TRUE(a->peer->receivers.empty());
    EXPECT_TRUE(a->events.handlers.empty());
    EXPECT_EQ(0u, a->timers.count());
    EXPECT_TRUE(log.empty());
}

TEST(HandshakeBuilderTest, RejectsAnEmptyPeerAndMissingProperties)
{
    ThreeWayHandshakeServiceBuilder builder;
    try {
        builder.create(nullptr);
        FAIL() << "no exception";
    } catch (const zel::assert::AssertNotNullFailure& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("spRemotePeer"));
    }
    auto peer = std::make_shared<WirePeer>();
    EXPECT_THROW(builder.create(peer), zel::util::NoSuchPropertyException);
    builder.set("EventService", static_cast<zel::events::IEventService*>(nullptr));
    builder.set("TimerService", static_cast<zel::time::ITimerService*>(nullptr));
    builder.set("StopWatchFactory", std::shared_ptr<zel::quornet::service::detail::IStopWatchFactory>());
    builder.set("PacketId", HandshakePacketIds{7, 8, 9});
    builder.set("SequenceStart", 1);
    builder.set("Timeout", std::string("1500"));
    EXPECT_THROW(builder.create(peer), zel::util::BadPropertyTypeException);
}

} // namespace

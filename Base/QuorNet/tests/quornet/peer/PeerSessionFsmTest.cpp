// The session exchange of two session machines step by step: connection,
// Syn, Ack, the listeners' session information, time-outs, a reconnect
// while active, and Syns and Acks that do not fit.
#include <memory>
#include <string>
#include <vector>

#include <enet/enet.h>

#include <gtest/gtest.h>

#include "QuorNet/quornet/peer/detail/AbstractConnectionProvider.h"
#include "QuorNet/quornet/peer/detail/PeerSessionFsm.h"
#include "QuorNet/quornet/peer/detail/PeerSessionFsmEvents.h"
#include "QuorNet/quornet/peer/detail/SessionInfoPackets.h"
#include "QuorNet/quornet/peer/detail/SessionListenerContainer.h"
#include "QuorNet/quornet/service/ServiceEvents.h"
#include "QuorNetTest/ContextFakes.h"
#include "QuorNetTest/WirePeer.h"
#include "ZelBasicTest/FailedChecks.h"
#include "quornet/peer/PeerFakes.h"
#include "support/ManualTimerService.h"

namespace {

using namespace zel::quornet::peer;
using namespace zel::quornet::peer::detail;
using zel::quornet::service::IChannel;
using zel::quornet::service::NetGuid;
using zel::quornet::service::Packet;
using zel::quornet::service::PacketPtr;
using peertest::guidOf;
using peertest::loopbackAt;
using peertest::WirePeer;

// Runs two session machines against each other, each with its own event queue, timers and fake
// connection service, while the test plays the network between them. A side whose own attempt
// connects sends the Syn and waits for the Ack; a side told of the connection by its service waits
// for the Syn and answers it. Packets sent stay on the sender's wire until they are carried across
// and the receiver's queue is pumped. Both sides write their session reports to one log, which
// therefore also shows their order.
class FakeAttempt : public AbstractConnectionProvider<IConnectionProvider> {};

class FakeConnectionService : public AbstractConnectionProvider<IConnectionService> {
public:
    std::shared_ptr<IConnectionProvider> connect() override
    {
        // Each call makes a fresh attempt and keeps it, so a test can connect or fail it later and
        // count how often the machine tried.
        attempts.push_back(std::make_shared<FakeAttempt>());
        return attempts.back();
    }
    std::vector<std::shared_ptr<FakeAttempt>> attempts;
};

class LogListener : public ISessionListener {
public:
    explicit LogListener(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void onSessionEstablished(const SessionInfoPtr& info) override
    {
        // The entry holds the listener's name, the session number and the first byte of the remote
        // guid in decimal. "B established 1 160" is B reporting session 1 with A, as 0xA0 is 160.
        m_log.push_back(m_name + " established " + std::to_string(info->sessionId) + " " +
                        std::to_string(info->guid.data[0]));
    }
    void onSessionTerminated() override { m_log.push_back(m_name + " terminated"); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

// One end of the session. The guid is this end's own, while peerPort belongs to the other end.
struct SessionSide {
    SessionSide(const std::string& name, std::uint8_t guid, std::uint16_t peerPort, std::vector<std::string>& log)
        : timers(events),
          service(std::make_shared<FakeConnectionService>()),
          listeners(std::make_shared<SessionListenerContainer>()),
          peer(std::make_shared<WirePeer>(loopbackAt(peerPort))),
          listener(log, name)
    {
        listeners->add(&listener);
        // The channel is the same object as the peer, so its pointer gets a deleter that does
        // nothing; otherwise the peer would be deleted twice. The 1000 is the time-out seen later
        // on the running timer.
        auto data = std::make_shared<PeerSessionFsmData>(
            &events, &timers, service, listeners, peer, std::shared_ptr<IChannel>(peer.get(), [](IChannel*) {}), 1000,
            guidOf(guid));
        fsm = std::make_shared<PeerSessionFsm>(data);
    }
    std::string state() const { return fsm->getCurrentState()->getName().c_str(); }
    void connect()
    {
        // The reset comes first so that an active session is ended, and reported as terminated,
        // before the new attempt. On a machine without a session it reports nothing.
        fsm->dispatch(new EvResetSession());
        fsm->dispatch(new EvInitiateConnection());
    }

    // The order counts: timers is built on events, and fsm comes last so that it is destroyed
    // while the queue, timers and listener still exist.
    peertest::QueueEventService events;
    ManualTimerService timers;
    std::shared_ptr<FakeConnectionService> service;
    std::shared_ptr<SessionListenerContainer> listeners;
    std::shared_ptr<WirePeer> peer;
    LogListener listener;
    std::shared_ptr<PeerSessionFsm> fsm;
};

class PeerSessionFsmTest : public ::testing::Test {
protected:
    // Declared before the two sides because both keep a reference to it.
    std::vector<std::string> log;
    SessionSide a{"A", 0xA0, 19010, log};
    SessionSide b{"B", 0xB0, 19000, log};

    void carry(SessionSide& from, SessionSide& to)
    {
        std::vector<PacketPtr> packets;
        // Taking the packets off the wire first means each one is carried only once. The sent list
        // is separate and keeps its entries.
        packets.swap(from.peer->wire);
        for (const PacketPtr& packet : packets) {
            to.peer->deliver(packet);
        }
        // Handles the packets on the receiving side. Its answer then waits on its own wire until a
        // carry in the other direction.
        to.events.pump();
    }
};

TEST_F(PeerSessionFsmTest, ConnectorSendsSynAnswererAcksAndBothReportTheSession)
{
    EXPECT_EQ("SWaitingForConnection", a.state());
    a.connect();
    b.connect();
    ASSERT_EQ(1u, a.service->attempts.size());
    ASSERT_EQ(1u, b.service->attempts.size());

    a.service->attempts[0]->notifyConnected();   // A's own attempt connected
    EXPECT_EQ("SWaitForSessionInfoAck", a.state());
    ASSERT_EQ(1u, a.peer->sent.size());
    EXPECT_EQ(10u, a.peer->sent[0]->getPacketId());
    EXPECT_EQ(500u, a.peer->sendTimeouts[0]);
    // The first session of a machine has number 1; the next one started by A has number 2.
    EXPECT_EQ(1u, SessionInfoPacketParser().parse(*a.peer->sent[0])->sessionId);
    ASSERT_EQ(1u, a.timers.count());
    EXPECT_EQ(1000, a.timers.running()[0].ms);

    // B hears of the connection from its service while its own attempt is still open. It takes the
    // answering role and lets go of that attempt.
    b.service->notifyConnected();   // the same connection, seen from B
    EXPECT_EQ("SWaitForSessionInfoSyn", b.state());
    b.service->attempts[0]->notifyConnected();   // B no longer listens to its own attempt
    EXPECT_EQ("SWaitForSessionInfoSyn", b.state());

    carry(a, b);
    EXPECT_EQ("SSessionActive", b.state());
    ASSERT_EQ(1u, log.size());
    EXPECT_EQ("B established 1 160", log[0]);
    // The timer for the Syn must be gone once the session is active, or it could end a good
    // session.
    EXPECT_EQ(0u, b.timers.count());

    carry(b, a);
    EXPECT_EQ("SSessionActive", a.state());
    // A reports the number it sent in its Syn and B's guid, whose first byte 0xB0 is 176.
    EXPECT_EQ((std::vector<std::string>{"B established 1 160", "A established 1 176"}), log);
    EXPECT_EQ(0u, a.timers.count());

    // The remote end connects anew: the session ends and waits for its Syn.
    log.clear();
    b.service->notifyConnected();
    EXPECT_EQ("SWaitForSessionInfoSyn", b.state());
    // A's own reset ends its session, so its termination is logged after B's.
    a.connect();
    EXPECT_EQ((std::vector<std::string>{"B terminated", "A terminated"}), log);
    // The newest attempt is the one in use; the first belongs to the earlier session.
    a.service->attempts.back()->notifyConnected();
    EXPECT_EQ(2u, SessionInfoPacketParser().parse(*a.peer->sent.back())->sessionId);
    carry(a, b);
    carry(b, a);
    EXPECT_EQ("SSessionActive", a.state());
    EXPECT_EQ("SSessionActive", b.state());
    EXPECT_EQ("A established 2 176", log.back());
}

TEST_F(PeerSessionFsmTest, TimeoutsAndFailedAttemptsTryAgain)
{
    a.connect();
    // The failure is handled at once, without a pump.
    a.service->attempts[0]->notifyFailed();
    EXPECT_EQ(2u, a.service->attempts.size());   // a fresh attempt at once
    a.service->attempts[1]->notifyConnected();
    EXPECT_EQ("SWaitForSessionInfoAck", a.state());

    // A stale timer event of this type is ignored; the armed one counts.
    a.events.dispatch(new EvPeerSessionFsmTimeout());
    a.events.pump();
    EXPECT_EQ("SWaitForSessionInfoAck", a.state());
    a.timers.fireAll();
    a.events.pump();
    EXPECT_EQ("SWaitingForConnection", a.state());
    // The first attempt failed, the second connected but got no Ack in time, and the third was
    // started by the time-out.
    EXPECT_EQ(3u, a.service->attempts.size());

    b.service->notifyConnected();
    b.timers.fireAll();
    b.events.pump();
    EXPECT_EQ("SWaitingForConnection", b.state());
    EXPECT_TRUE(b.service->attempts.empty());   // the Syn side does not connect by itself
    // No session was ever established, so the time-outs report no termination either.
    EXPECT_TRUE(log.empty());
}

TEST_F(PeerSessionFsmTest, UnfitSynsAndAcksAreDroppedAndTheMachineStays)
{
    // Collects failed checks from here on, so that they can be counted at the end of the test.
    FailedChecks checks;
    a.connect();
    a.service->attempts[0]->notifyConnected();   // A waits for the Ack of session 1
    b.service->notifyConnected();                // B waits for a Syn

    // A payload that starts with flag 1 needs 29 bytes and this one has 12, so parsing fails. That
    // is counted as a failed check and B keeps waiting.
    PacketPtr shortSyn(new Packet(10, 12));
    shortSyn->getPayload()[0] = 1;
    b.peer->deliver(shortSyn);
    b.events.pump();
    EXPECT_EQ("SWaitForSessionInfoSyn", b.state());
    EXPECT_EQ(1u, checks.count());

    // An Ack for another session, and one from an end point other than the peer's.
    a.peer->deliver(SessionInfoAckPacketBuilder().build(SessionInfo(7, guidOf(0xB0))));
    // The Ack has to carry the number of the Syn plus one. A sent 1 and so expects 2, which makes
    // 7 unfit.
    a.events.pump();
    EXPECT_EQ("SWaitForSessionInfoAck", a.state());
    // Number and guid are the same as in the Ack accepted below, so the sender's address alone
    // causes the refusal.
    a.events.dispatch(new zel::quornet::service::EvPacketReceived(
        loopbackAt(1), SessionInfoAckPacketBuilder().build(SessionInfo(2, guidOf(0xB0)))));
    a.events.pump();
    EXPECT_EQ("SWaitForSessionInfoAck", a.state());

    a.peer->deliver(SessionInfoAckPacketBuilder().build(SessionInfo(2, guidOf(0xB0))));
    a.events.pump();
    EXPECT_EQ("SSessionActive", a.state());
    // The session is reported under number 1, as sent in the Syn, not under the 2 from the Ack.
    EXPECT_EQ((std::vector<std::string>{"A established 1 176"}), log);
    // Only the short Syn counted as a failed check; the two unfit Acks were dropped without one.
    EXPECT_EQ(1u, checks.count());
}

TEST_F(PeerSessionFsmTest, DestroyingTheMachineEndsItsTimerAndAttemptAndDeregisters)
{
    // A waits for its Ack with the timer armed; B still has its own attempt.
    a.connect();
    a.service->attempts[0]->notifyConnected();
    b.connect();
    ASSERT_EQ(1u, a.timers.count());
    ASSERT_EQ(1u, b.service->attempts.size());
    ASSERT_EQ(1u, a.peer->receivers.size());

    for (SessionSide* side : {&a, &b}) {
        // The receiver registered on the peer is also the machine's connection listener. It has to
        // be fetched before the reset; afterwards the pointer serves only as a key to look up.
        auto* listener = dynamic_cast<IConnectionListener*>(side->peer->receivers.at(0));
        ASSERT_NE(nullptr, listener);
        side->fsm.reset();
        EXPECT_EQ(0u, side->timers.count());
        EXPECT_TRUE(side->peer->receivers.empty());
        EXPECT_TRUE(side->events.handlers.empty());
        // False means the listener was no longer registered, so the machine had removed itself.
        EXPECT_FALSE(side->service->removeListener(listener));
        // For B this covers the attempt that was still open when the machine was destroyed.
        for (const auto& attempt : side->service->attempts) {
            EXPECT_FALSE(attempt->removeListener(listener));
        }
    }
    // Destroying a machine without an active session reports no termination.
    EXPECT_TRUE(log.empty());
}

TEST(PeerSessionFsmDataTest, ChecksItsParts)
{
    peertest::QueueEventService events;
    ManualTimerService timers(events);
    auto service = std::make_shared<FakeConnectionService>();
    auto listeners = std::make_shared<SessionListenerContainer>();
    auto peer = std::make_shared<WirePeer>(loopbackAt(1));
    // The peer keeps ownership, so this second pointer to the same object must not delete it.
    std::shared_ptr<IChannel> channel(peer.get(), [](IChannel*) {});
    // Each call has just one bad argument, first a zero time-out and then a null service, so the
    // exception can be tied to it.
    EXPECT_THROW(PeerSessionFsmData(&events, &timers, service, listeners, peer, channel, 0, NetGuid()),
                 zel::assert::AssertGreaterFailure<unsigned>);
    EXPECT_THROW(PeerSessionFsmData(&events, &timers, nullptr, listeners, peer, channel, 10, NetGuid()),
                 zel::assert::AssertNotNullFailure);
    EXPECT_THROW(PeerSessionFsm(nullptr), zel::assert::AssertNotNullFailure);
}

} // namespace

// The peer manager: one peer per address, reconnectable only once added,
// the connect tick, and the tables kept from the availability events
// (re-keying by guid at one address).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PeerFakes.h"
#include "QuorNet/quornet/peer/PeerEvents.h"
#include "QuorNet/quornet/peer/detail/PeerManager.h"
#include "QuorNetTest/ContextFakes.h"
#include "ZelBasic/AssertionFailure.h"
#include "support/ManualTimerService.h"

namespace {

using namespace zel::quornet::peer;
using namespace zel::quornet::peer::detail;
using zel::quornet::service::AddressPtr;
using peertest::FakeNetService;
using peertest::guidOf;
using peertest::loopbackAt;

// Runs the peer manager against a factory that records the peers it makes, a fake net service and
// a queue of events. A connection reported through the net service creates a peer at once, whereas
// addPeers and the availability events take effect only when the queue is pumped. Availability
// events fill the tables by guid and by address, and are then found among the published events.
class TablePeer : public peertest::FakePeerOf<IInternalPeer> {
public:
    using FakePeerOf::FakePeerOf;
    // Keeps the whole sequence of calls, not just the last value, so repeated or missing calls
    // show up.
    void setReconnectable(bool value) override { reconnectable.push_back(value); }

    std::vector<bool> reconnectable;
};

class TableFactory : public IInternalPeerFactory {
public:
    std::shared_ptr<IInternalPeer> create(const AddressPtr& address) override
    {
        // One entry per call, so the size of made also shows whether an address was given a second
        // peer.
        made.push_back(std::make_shared<TablePeer>(address));
        return made.back();
    }
    std::vector<std::shared_ptr<TablePeer>> made;
};

class PeerManagerTest : public ::testing::Test {
protected:
    peertest::QueueEventService events;
    ManualTimerService timers{events};
    FakeNetService net;
    std::shared_ptr<TableFactory> factory = std::make_shared<TableFactory>();
    // Declared last because it takes pointers to the members above; it is thus destroyed first,
    // while they still exist. The 2000 shows up as the interval of its timer.
    PeerManager manager{&net, &events, &timers, factory, 2000};
};

TEST_F(PeerManagerTest, OnePeerPerAddressReconnectableOnceAdded)
{
    ASSERT_EQ(1u, timers.count());
    EXPECT_EQ(2000, timers.running()[0].ms);

    auto servicePeer = std::make_shared<peertest::FakeServicePeer>();
    servicePeer->address = loopbackAt(19010);
    net.connected(servicePeer);
    ASSERT_EQ(1u, factory->made.size());
    // A peer known only from a connection is set to not reconnectable.
    EXPECT_EQ((std::vector<bool>{false}), factory->made[0]->reconnectable);

    // 19010 already has a peer and is listed twice, so it gets no new one but is set to true
    // twice, giving false, true, true. 19020 is new and is set to true once.
    manager.addPeers({loopbackAt(19010), loopbackAt(19010), loopbackAt(19020)});
    manager.addPeers({});
    EXPECT_EQ(1u, factory->made.size());   // nothing before the context runs
    events.pump();
    ASSERT_EQ(2u, factory->made.size());
    EXPECT_EQ((std::vector<bool>{false, true, true}), factory->made[0]->reconnectable);
    EXPECT_EQ((std::vector<bool>{true}), factory->made[1]->reconnectable);
}

TEST_F(PeerManagerTest, TablesFollowAvailabilityAndReKeyARestartedNode)
{
    // This peer does not come from the factory, so the manager knows it only through the event.
    auto peer = std::make_shared<TablePeer>(loopbackAt(19010));
    peer->guid = guidOf(1);
    events.dispatch(new EvPeerAvailable(peer, true));
    events.pump();
    EXPECT_EQ(peer, manager.getPeerByGuid(guidOf(1)));
    EXPECT_EQ(peer, manager.getPeerByAddress(loopbackAt(19010)));
    EXPECT_EQ(1u, manager.getAvailablePeerCount());
    ASSERT_EQ(1u, events.published.size());
    EXPECT_NE(nullptr, dynamic_cast<EvPeerAvailable*>(events.published[0].get()));

    events.dispatch(new EvPeerUnavailable(peer));
    events.pump();
    // Becoming unavailable lowers only the available count; the peer can still be found by address
    // and by guid.
    EXPECT_EQ(0u, manager.getAvailablePeerCount());
    EXPECT_EQ(peer, manager.getPeerByAddress(loopbackAt(19010)));
    EXPECT_EQ(peer, manager.getPeerByGuid(guidOf(1)));
    EXPECT_EQ(2u, events.published.size());

    peer->guid = guidOf(2);   // the node restarted
    events.dispatch(new EvPeerAvailable(peer, true));
    events.pump();
    // The entry under guid 1 is replaced by one under guid 2, so the peer count stays at 1.
    EXPECT_EQ(nullptr, manager.getPeerByGuid(guidOf(1)));
    EXPECT_EQ(peer, manager.getPeerByGuid(guidOf(2)));
    EXPECT_EQ(1u, manager.getPeerCount());

    // Another node at its own address adds an entry.
    auto other = std::make_shared<TablePeer>(loopbackAt(19020));
    other->guid = guidOf(3);
    events.dispatch(new EvPeerAvailable(other, true));
    // An unavailable report for an unknown peer adds no entry.
    events.dispatch(new EvPeerUnavailable(std::make_shared<TablePeer>(loopbackAt(19030))));
    events.pump();
    EXPECT_EQ(2u, manager.getPeerCount());
    EXPECT_EQ(2u, manager.getAvailablePeerCount());
    EXPECT_EQ(nullptr, manager.getPeerByAddress(loopbackAt(19030)));
    // One event from each of the first three steps and two from the last: 1 + 1 + 1 + 2 = 5. The
    // report for the unknown peer is published too.
    EXPECT_EQ(5u, events.published.size());
}

TEST(PeerManagerConstructionTest, RefusesAZeroIntervalAndMissingParts)
{
    peertest::QueueEventService events;
    ManualTimerService timers(events);
    FakeNetService net;
    auto factory = std::make_shared<TableFactory>();
    EXPECT_THROW(PeerManager(&net, &events, &timers, factory, 0), zel::assert::AssertGreaterFailure<unsigned>);
    EXPECT_THROW(PeerManager(&net, &events, &timers, nullptr, 10), zel::assert::AssertNotNullFailure);
    // A refused construction must leave no handler or listener behind, as they would point to a
    // manager that never existed.
    EXPECT_TRUE(events.handlers.empty());
    EXPECT_TRUE(net.listeners.empty());
}

} // namespace

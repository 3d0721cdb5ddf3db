// The peer state machine: connect ticks, the service peer of its address,
// the session's availability reports and their guidChanged rule.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PeerFakes.h"
#include "QuorNet/quornet/peer/PeerEvents.h"
#include "QuorNet/quornet/peer/detail/ChannelManager.h"
#include "QuorNet/quornet/peer/detail/PeerFsm.h"
#include "QuorNet/quornet/peer/detail/PeerFsmEvents.h"
#include "QuorNetTest/ContextFakes.h"
#include "support/PrintCapture.h"

namespace {

using namespace zel::quornet::peer;
using namespace zel::quornet::peer::detail;
using zel::quornet::service::AddressPtr;
using zel::quornet::service::IServicePeer;
using zel::quornet::service::NetGuid;
using peertest::FakeNetService;
using peertest::guidOf;
using peertest::loopbackAt;

// Drives the peer state machine by hand against fakes. Connection reports go in through the
// listener that the data has on the fake net service, and session reports through the listener
// held by the fake session manager. Results are read back from the state name, the recorded
// connection requests, a shared call log and the events left in the queue. On the machine's own
// thread a report acts at once, while ticks and reports from another thread wait for a pump. A
// session manager exists only after the first matching connection, so session reports must come
// after that.
class FakeReceiverManager : public IPacketReceiverManager {
public:
    void setPeer(IPeer* pPeer) override { peer = pPeer; }
    void setServicePeer(const std::shared_ptr<IServicePeer>& sp) override { servicePeer = sp; }
    void addReceiver(IPacketReceiver*) override {}
    void removeReceiver(IPacketReceiver*) override {}
    IPeer* peer = nullptr;
    std::shared_ptr<IServicePeer> servicePeer;
};

// Writes its calls to a log owned by the test, so the order of connect and reset can be compared
// as one list. The log is held by reference and must outlive the manager.
class FakeSessionManager : public peertest::OneListener<ISessionManager, ISessionListener> {
public:
    explicit FakeSessionManager(std::vector<std::string>& log) : m_log(log) {}
    void connect() override { m_log.push_back("connect"); }
    void reset() override { m_log.push_back("reset"); }

private:
    std::vector<std::string>& m_log;
};

class FakeSessionManagerFactory : public ISessionManagerFactory {
public:
    explicit FakeSessionManagerFactory(std::vector<std::string>& log) : m_log(log) {}
    std::shared_ptr<ISessionManager> create(const std::shared_ptr<IPeer>& peer) override
    {
        forPeer = peer.get();
        // Each manager made is kept, so the tests can count them and reach the listener registered
        // on the first one.
        made.push_back(std::make_shared<FakeSessionManager>(m_log));
        return made.back();
    }
    std::vector<std::shared_ptr<FakeSessionManager>> made;
    IPeer* forPeer = nullptr;

private:
    std::vector<std::string>& m_log;
};

// Member order matters here: the factory refers to log, and the data takes plain pointers to
// events and net. Destruction runs in reverse, so the machine and its data are gone before the
// services they point to.
class PeerFsmTest : public ::testing::Test {
protected:
    PeerFsmTest()
        : address(loopbackAt(19010)),
          receivers(std::make_shared<FakeReceiverManager>()),
          channels(std::make_shared<ChannelManager>()),
          factory(std::make_shared<FakeSessionManagerFactory>(log)),
          data(std::make_shared<PeerFsmData>(&events, address, &net, receivers, channels, factory)),
          fsm(std::make_shared<PeerFsm>(data)),
          servicePeer(std::make_shared<peertest::FakeServicePeer>())
    {
        servicePeer->address = loopbackAt(19010);
        // The peer handed over is an empty pointer, as self is never assigned. That is enough
        // because no test here looks at the peer inside an event.
        data->start(self);
    }

    std::string state() const { return fsm->getCurrentState()->getName().c_str(); }
    void tick()
    {
        // The tick is only queued by dispatch; the pump delivers it, so its effect can be checked
        // as soon as this helper returns.
        events.dispatch(new EvConnectTimeout());
        events.pump();
    }
    // The availability events dispatched so far, as text.
    std::vector<std::string> reports()
    {
        std::vector<std::string> out;
        // Looks at events still waiting in the queue instead of pumping them, so a report must be
        // read before the next pump.
        for (const auto& event : events.queue) {
            if (const auto* available = dynamic_cast<const EvPeerAvailable*>(event.get())) {
                out.push_back(std::string("available ") + (available->isGuidChanged() ? "changed" : "same"));
            } else if (dynamic_cast<const EvPeerUnavailable*>(event.get()) != nullptr) {
                out.push_back("unavailable");
            }
        }
        // Clearing makes each call return only what was added since the last one. Events of other
        // kinds are dropped here too.
        events.queue.clear();
        return out;
    }
    // Works only after a matching connection has created the session manager; before that, at(0)
    // throws.
    ISessionListener& session() { return *factory->made.at(0)->listener; }

    std::vector<std::string> log;
    peertest::QueueEventService events;
    FakeNetService net;
    AddressPtr address;
    std::shared_ptr<FakeReceiverManager> receivers;
    std::shared_ptr<ChannelManager> channels;
    std::shared_ptr<FakeSessionManagerFactory> factory;
    std::shared_ptr<PeerFsmData> data;
    std::shared_ptr<PeerFsm> fsm;
    std::shared_ptr<peertest::FakeServicePeer> servicePeer;
    std::shared_ptr<IPeer> self;
};

TEST_F(PeerFsmTest, TicksRequestAConnectionOnlyWhileReconnectableAndNotConnected)
{
    EXPECT_EQ("SServicePeerUnknown", state());
    // The machine is not reconnectable yet, so two ticks leave no request behind.
    tick();
    tick();
    EXPECT_TRUE(net.requests.empty());
    data->setReconnectable(true);
    tick();
    ASSERT_EQ(1u, net.requests.size());
    EXPECT_EQ(address, net.requests[0]);

    net.listeners.at(0)->peerConnected(servicePeer);
    EXPECT_EQ("SWaitForSession", state());
    // A tick while connected adds nothing: the count stays at 1 even though the peer is still
    // reconnectable.
    tick();
    EXPECT_EQ(1u, net.requests.size());

    net.listeners.at(0)->peerDisconnected(servicePeer);
    EXPECT_EQ("SServicePeerDisconnected", state());
    // The reconnectable flag outlives the connection, so the first tick after the disconnect makes
    // the second request.
    tick();
    EXPECT_EQ(2u, net.requests.size());
}

TEST_F(PeerFsmTest, OnlyTheServicePeerOfItsAddressCountsAndItIsSetOnce)
{
    auto other = std::make_shared<peertest::FakeServicePeer>();
    other->address = loopbackAt(19011);
    // The report is for port 19011 while this machine has 19010, so the state stays and no session
    // manager is made.
    net.listeners.at(0)->peerConnected(other);
    EXPECT_EQ("SServicePeerUnknown", state());
    EXPECT_TRUE(factory->made.empty());

    // From the network thread the report is carried over by the event service.
    events.ownThread = false;
    net.listeners.at(0)->peerConnected(servicePeer);
    // The report is only queued so far. The change of state, the service peer and the session
    // manager all come with the pump.
    EXPECT_EQ("SServicePeerUnknown", state());
    events.pump();
    EXPECT_EQ("SWaitForSession", state());
    EXPECT_EQ(servicePeer, receivers->servicePeer);
    EXPECT_EQ(0u, channels->createChannel(5, 128)->getId());
    ASSERT_EQ(1u, factory->made.size());
    EXPECT_EQ((std::vector<std::string>{"connect"}), log);

    // A reconnect from the same end point: reset, then connect; one session manager.
    events.ownThread = true;
    net.listeners.at(0)->peerDisconnected(servicePeer);
    net.listeners.at(0)->peerConnected(servicePeer);
    EXPECT_EQ((std::vector<std::string>{"connect", "reset", "connect"}), log);
    // The first session manager is kept across the reconnect, which also keeps session() valid,
    // since it looks at index 0.
    EXPECT_EQ(1u, factory->made.size());
}

TEST_F(PeerFsmTest, AvailabilityFollowsTheSessionWithTheGuidChangedRule)
{
    PrintCapture print;
    // The guid starts out nil, so the first session, with guid 7, counts as a change.
    EXPECT_EQ(NetGuid(), data->getGuid());
    net.listeners.at(0)->peerConnected(servicePeer);
    session().onSessionEstablished(SessionInfoPtr(new SessionInfo(1, guidOf(7))));
    EXPECT_EQ("SPeerAvailable", state());
    EXPECT_TRUE(data->isAvailable());
    EXPECT_EQ(guidOf(7), data->getGuid());
    EXPECT_TRUE(print.contains("PeerFsmData: peer available 127.0.0.1:19010"));
    EXPECT_EQ((std::vector<std::string>{"available changed"}), reports());

    session().onSessionTerminated();
    // Only the guid decides: session 2 with guid 7 is the same peer again. The guid therefore has
    // to survive the termination, or this would read as changed.
    session().onSessionEstablished(SessionInfoPtr(new SessionInfo(2, guidOf(7))));
    EXPECT_EQ((std::vector<std::string>{"unavailable", "available same"}), reports());
    session().onSessionTerminated();
    // Guid 8 after 7 is a change, although session number 1 has been used before.
    session().onSessionEstablished(SessionInfoPtr(new SessionInfo(1, guidOf(8))));
    EXPECT_EQ((std::vector<std::string>{"unavailable", "available changed"}), reports());
    EXPECT_EQ(guidOf(8), data->getGuid());

    // Disconnected while available: unavailable before the session reset.
    log.clear();
    net.listeners.at(0)->peerDisconnected(servicePeer);
    EXPECT_FALSE(data->isAvailable());
    EXPECT_EQ((std::vector<std::string>{"unavailable"}), reports());
    EXPECT_EQ((std::vector<std::string>{"reset"}), log);
    EXPECT_TRUE(print.contains("PeerFsmData: peer unavailable 127.0.0.1:19010"));

    // Session reports out of place are dropped.
    session().onSessionEstablished(SessionInfoPtr(new SessionInfo(3, guidOf(9))));
    EXPECT_EQ("SServicePeerDisconnected", state());
    EXPECT_TRUE(reports().empty());
}

TEST_F(PeerFsmTest, PeersSharingAContextEachTakeTheirOwnServicePeerFromTheNetworkThread)
{
    std::vector<std::string> otherLog;
    const AddressPtr otherAddress(loopbackAt(19011));
    auto otherReceivers = std::make_shared<FakeReceiverManager>();
    auto otherFactory = std::make_shared<FakeSessionManagerFactory>(otherLog);
    // Shares the event service and the net service with the fixture's data but has its own
    // address, receivers, channels and factory.
    auto otherData = std::make_shared<PeerFsmData>(&events, otherAddress, &net, otherReceivers,
                                                   std::make_shared<ChannelManager>(), otherFactory);
    auto otherFsm = std::make_shared<PeerFsm>(otherData);
    std::shared_ptr<IPeer> otherSelf;
    otherData->start(otherSelf);
    auto otherServicePeer = std::make_shared<peertest::FakeServicePeer>();
    otherServicePeer->address = loopbackAt(19011);

    // The context offers a class no longer to a handler that declined it:
    // the first report, for this peer, is offered to the other one too.
    events.ownThread = false;
    // Each listener gets the report, as both are registered on the same net service. Only the one
    // whose address is 19010 may take it.
    for (zel::quornet::service::INetListener* listener : net.listeners) {
        listener->peerConnected(servicePeer);
    }
    events.pump();
    for (zel::quornet::service::INetListener* listener : net.listeners) {
        listener->peerConnected(otherServicePeer);
    }
    // The second report is pumped on its own, after the second machine has already declined one of
    // the same class. It must still be offered this one.
    events.pump();
    EXPECT_EQ("SWaitForSession", state());
    EXPECT_EQ("SWaitForSession", std::string(otherFsm->getCurrentState()->getName().c_str()));
    EXPECT_TRUE(receivers->servicePeer == servicePeer);
    EXPECT_TRUE(otherReceivers->servicePeer == otherServicePeer);
    // The second machine goes before the data it was built on, and both go while the shared event
    // and net services are still alive.
    otherFsm.reset();
    otherData.reset();
}

TEST_F(PeerFsmTest, DestroyingTheDataDeregisters)
{
    // Both pointers have to be dropped, machine first, before the data can be destroyed and its
    // registrations checked.
    fsm.reset();
    data.reset();
    EXPECT_TRUE(net.listeners.empty());
    EXPECT_TRUE(events.handlers.empty());
}

} // namespace

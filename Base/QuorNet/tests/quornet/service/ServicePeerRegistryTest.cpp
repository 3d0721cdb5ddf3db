// Service peers and their registry over scripted ENet operations: incoming
// and repeated connections, disconnection, delivery, the channel bound, late
// net listeners, refused addresses, and the routing of the ENet events.
#include "QuorNet/quornet/service/detail/ServicePeerRegistry.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "QuorNet/quornet/service/detail/ChannelBuilder.h"
#include "QuorNet/quornet/service/detail/ENetEventProcessor.h"
#include "QuorNet/quornet/service/detail/TransmissionManager.h"
#include "support/PrintCapture.h"
#include "QuorNetTest/ContextFakes.h"
#include "TransportFakes.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/memory/StopWatchPool.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"

namespace {

using namespace zel::quornet::service;
using namespace zel::quornet::service::detail;
// Named in full: the network peers (quornet::peer::detail) have an interface of the same name.
using ServiceInternalPeer = zel::quornet::service::detail::IInternalPeer;

// The end point of quornettest::makePeer(19003), so a service peer made for that ENet peer is
// found under this key.
const EndPointIp4 kLocalPeer(127, 0, 0, 1, 19003);

// Logs the notifications with the peer's end point.
class EndPointListener : public INetListener {
public:
    void peerConnected(const std::shared_ptr<IServicePeer>& peer) override
    {
        // The address is read from the peer during the call, so it must still be there when a
        // disconnection is told.
        log.push_back("connected " + peer->getRemoteAddress()->toString());
    }
    void peerDisconnected(const std::shared_ptr<IServicePeer>& peer) override
    {
        log.push_back("disconnected " + peer->getRemoteAddress()->toString());
    }
    void serviceError(int result) override { log.push_back("error " + std::to_string(result)); }
    void packetListenerRemoved(IPacketListener*) override { log.push_back("listener removed"); }
    std::vector<std::string> log;
};

class PacketLog : public IPacketListener {
public:
    // Only the id and the peer's address are kept, not the packet, so the log does not prolong the
    // packet's life.
    void onPacket(IServicePeer& peer, const PacketPtr& packet) override
    {
        ids.push_back(packet->getPacketId());
        from = &peer;
    }
    std::vector<std::uint32_t> ids;
    IServicePeer* from = nullptr;
};

// A host of the real library (not serviced), so that received packets can
// be ENet packets and peers have a host to belong to.
class ServicePeerRegistryTest : public ::testing::Test {
protected:
    ServicePeerRegistryTest()
    {
        // Set before anything is dispatched: the test thread counts as the worker, so the tests
        // can call the registry and the peers directly.
        thread.current = true;
        ServiceEventProcessor::Config processorConfig;
        processorConfig.spNetListeners = listeners;
        processorConfig.pOsShell = zel::hw::OsShell::instance();
        processorConfig.pEventThread = &thread;
        processor = std::make_shared<ServiceEventProcessor>(processorConfig);

        auto channels = std::make_shared<ChannelBuilder>();
        // The builder gets collaborators by name. The cast fixes the type they are stored under,
        // and get() hands over no ownership: the processor and the transmission manager are kept
        // alive by the fixture.
        channels->set("ServiceEventProcessor", static_cast<IServiceEventProcessor*>(processor.get()));
        channels->set("TransmissionManager", static_cast<ITransmissionManager*>(transmissions.get()));
        channels->set("TransmissionIdGenerator", std::make_shared<TransmissionIdGenerator>());
        channels->set("StopWatchFactory", std::shared_ptr<IStopWatchFactory>(std::make_shared<StopWatchPool>(10, 0)));

        ServicePeerRegistry::Config config;
        config.pServiceEventProcessor = processor.get();
        config.pENetHostApi = &hostApi;
        // The address of an int serves as a host handle that is not null. It must not be
        // dereferenced, so whatever is done with the host has to go through hostApi.
        config.pLocalENetHost = reinterpret_cast<ENetHost*>(&hostStandIn);
        config.pENetPeerApi = &peerApi;
        // The factory keeps a reference to the fixture and reads its members when a peer is made,
        // not now.
        config.spPeerFactory = std::make_shared<Factory>(*this, channels);
        config.spNetListeners = listeners;
        config.spPeerFilter = filter;
        registry = std::make_shared<ServicePeerRegistry>(config);
        listeners->addListener(&listener);
    }

    // Makes real service peers over the fake operations.
    class Factory : public IPeerFactory {
    public:
        Factory(ServicePeerRegistryTest& test, std::shared_ptr<IChannelFactory> channels)
            : m_test(test), m_channels(std::move(channels))
        {
        }
        std::unique_ptr<ServiceInternalPeer> create(const EndPointIp4& endPoint) override
        {
            ServicePeer::Config config;
            // A copy of its own, so the peer does not depend on how long the caller's end point
            // lives.
            config.spRemoteAddress = new EndPointIp4(endPoint);
            config.pServiceEventProcessor = m_test.processor.get();
            config.spNetListeners = m_test.listeners;
            config.spChannelFactory = m_channels;
            config.pENetHostApi = &m_test.hostApi;
            config.pENetPeerApi = &m_test.peerApi;
            config.pLocalENetHost = reinterpret_cast<ENetHost*>(&m_test.hostStandIn);
            return std::make_unique<ServicePeer>(config);
        }

    private:
        ServicePeerRegistryTest& m_test;
        std::shared_ptr<IChannelFactory> m_channels;
    };

    // Builds a receive event whose first four bytes hold the packet id, lowest byte first: id 78
    // gives 78, 0, 0, 0. ENet leaves the other bytes unset when it is given no data, so a test may
    // rely only on the id and the length. The packet is a real allocation that the receiver has to
    // take over.
    ENetEvent received(ENetPeer& peer, std::size_t length, std::uint32_t id = 0)
    {
        ENetEvent event{};
        event.type = ENET_EVENT_TYPE_RECEIVE;
        event.peer = &peer;
        event.packet = enet_packet_create(nullptr, length, 0);
        // Bounded by the length as well, since the tests for short packets ask for 0 bytes.
        for (std::size_t i = 0; i < length && i < 4; ++i) {
            event.packet->data[i] = static_cast<std::uint8_t>(id >> (8 * i));
        }
        return event;
    }

    // Only its address is used, see the cast in the constructor.
    int hostStandIn = 0;
    peertest::FakeThread thread;
    quornettest::FakeHostApi hostApi;
    quornettest::FakePeerApi peerApi;
    // The members from here to the registry are declared in the order of their dependence. The
    // registry comes after what it refers to by raw pointer, so it is destroyed before them.
    std::shared_ptr<NetListenerContainer> listeners = std::make_shared<NetListenerContainer>();
    std::shared_ptr<ServiceEventProcessor> processor;
    std::shared_ptr<TransmissionManager> transmissions = std::make_shared<TransmissionManager>(&peerApi);
    // Ports 19003 and 19004 are let in; a test that needs a refusal uses another port.
    std::shared_ptr<AcceptedPeerFilter> filter = std::make_shared<AcceptedPeerFilter>(
        std::vector<EndPointIp4>{kLocalPeer, EndPointIp4(127, 0, 0, 1, 19004)});
    std::shared_ptr<ServicePeerRegistry> registry;
    EndPointListener listener;
};

TEST_F(ServicePeerRegistryTest, AnIncomingConnectionMakesAConnectedPeerAndAReconnectionIsToldAsDisconnectedFirst)
{
    ENetPeer first = quornettest::makePeer(19003);
    registry->onConnect(&first);
    auto peer = registry->find(kLocalPeer);
    ASSERT_TRUE(peer);
    EXPECT_TRUE(peer->isConnected());
    // ENet's user data is a void pointer, so the exact address matters. It holds the IInternalPeer
    // part of the object, which need not equal the address of the whole, and whoever reads it back
    // must cast to that same type.
    EXPECT_EQ(first.data, static_cast<ServiceInternalPeer*>(peer.get()));
    // The last channel is looked at to show that the ENet peer reaches all the way to id 31.
    EXPECT_EQ(static_cast<IInternalChannel&>(peer->getChannel(CHANNEL_31)).getPeer(), &first);

    ENetPeer second = quornettest::makePeer(19003);
    // The same end point on a new ENet peer while the first still counts as connected. The service
    // peer object stays and only its ENet peer changes; the old one is reset, and listeners see a
    // full disconnect and connect pair.
    registry->onConnect(&second);
    EXPECT_EQ(peerApi.resets, (std::vector<ENetPeer*>{&first}));
    EXPECT_EQ(static_cast<IInternalChannel&>(peer->getChannel(CHANNEL_0)).getPeer(), &second);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"connected 127.0.0.1:19003", "disconnected 127.0.0.1:19003",
                                                      "connected 127.0.0.1:19003"}));

    // The superseded ENet peer's late disconnect leaves the connection.
    registry->onDisconnect(&first);
    EXPECT_TRUE(peer->isConnected());

    registry->onDisconnect(&second);
    // The repeated disconnect is not told again: the log ends at four entries, two connections and
    // two disconnections.
    registry->onDisconnect(&second);
    EXPECT_FALSE(peer->isConnected());
    EXPECT_EQ(listener.log.back(), "disconnected 127.0.0.1:19003");
    EXPECT_EQ(listener.log.size(), 4u);
    // The peer stays registered after the disconnection, so pointers to it remain good and a later
    // connection finds the same object.
    EXPECT_EQ(registry->find(kLocalPeer), peer);
    EXPECT_EQ(static_cast<IInternalChannel&>(peer->getChannel(CHANNEL_5)).getPeer(), nullptr);
    // The link from ENet back to the service peer is cut as well, so a late event on this ENet
    // peer no longer leads to it.
    EXPECT_EQ(second.data, nullptr);
}

TEST_F(ServicePeerRegistryTest, ConnectsOnceAndTriesAgainAfterTenFailedAttempts)
{
    // No ENet peer is scripted yet, so every attempt fails. This one call makes ten attempts and
    // then gives up, leaving a registered but disconnected peer.
    registry->connect(new EndPointIp4(kLocalPeer));
    auto peer = registry->find(kLocalPeer);
    ASSERT_TRUE(peer);
    EXPECT_EQ(hostApi.connects.size(), 10u);
    EXPECT_EQ(peer->getState(), ServiceInternalPeer::DISCONNECTED);

    ENetPeer attempt = quornettest::makePeer(19003);
    hostApi.connectPeers.push_back(&attempt);
    registry->connect(new EndPointIp4(kLocalPeer));
    // 10 + 1: the first attempt now gets an ENet peer, and no further one is made.
    EXPECT_EQ(hostApi.connects.size(), 11u);
    EXPECT_EQ(hostApi.connects.back(), std::make_pair(kLocalPeer.getAddress(), std::uint16_t{19003}));
    // One more than the highest channel id, 31.
    EXPECT_EQ(hostApi.channelCounts.back(), 32u);
    EXPECT_EQ(peer->getState(), ServiceInternalPeer::CONNECTING);
    EXPECT_EQ(attempt.data, static_cast<ServiceInternalPeer*>(peer.get()));
    // A connect during the attempt, and the one after the connection below, adds no attempt; the
    // count stays at 11.
    registry->connect(new EndPointIp4(kLocalPeer));
    EXPECT_EQ(hostApi.connects.size(), 11u);

    registry->onConnect(&attempt);
    EXPECT_TRUE(peer->isConnected());
    registry->connect(new EndPointIp4(kLocalPeer));
    EXPECT_EQ(hostApi.connects.size(), 11u);

    peer->disconnect();
    EXPECT_EQ(peerApi.disconnects, (std::vector<ENetPeer*>{&attempt}));
    // Disconnecting only asks ENet to do so. The peer stays connected until the disconnect event
    // arrives, and none is delivered here.
    EXPECT_TRUE(peer->isConnected());
}

TEST_F(ServicePeerRegistryTest, RefusesOtherAddressesAndEndPointsOutsideTheAcceptedOnes)
{
    // Both captures must exist before the calls whose output they collect. An address of the wrong
    // type is reported as a failed check and connect still returns.
    FailedChecks checks;
    PrintCapture printed;
    registry->connect(ModuleAddress::create(3));
    EXPECT_TRUE(checks.contains("Illegal address: zel::quornet::service::ModuleAddress"));
    // The right type of address, but a port that the filter does not accept. The refusal comes
    // early: no peer is registered and ENet is not asked.
    registry->connect(new EndPointIp4(127, 0, 0, 1, 19050));
    EXPECT_TRUE(printed.contains("refused connection to 127.0.0.1:19050"));
    EXPECT_FALSE(registry->find(EndPointIp4(127, 0, 0, 1, 19050)));
    EXPECT_TRUE(hostApi.connects.empty());
}

TEST_F(ServicePeerRegistryTest, DeliversPacketsOfConnectedPeersToTheirListeners)
{
    ENetPeer enetPeer = quornettest::makePeer(19003);
    registry->onConnect(&enetPeer);
    auto peer = registry->find(kLocalPeer);
    PacketLog first;
    PacketLog second;
    peer->addPacketListener(&first);
    // The repeat must not lead to a second delivery, which would show as two entries of 77 below.
    peer->addPacketListener(&first);
    peer->addPacketListener(&second);
    EXPECT_THROW(peer->addPacketListener(nullptr), zel::assert::AssertNotNullFailure);

    ENetEvent event = received(enetPeer, 20, 77);
    // True tells that the packet was delivered. The test frees no packet, whatever the result, as
    // the registry takes it over.
    EXPECT_TRUE(registry->onReceive(event));
    EXPECT_EQ(first.ids, (std::vector<std::uint32_t>{77}));
    EXPECT_EQ(second.ids, first.ids);
    EXPECT_EQ(first.from, peer.get());

    // Shorter than the header: destroyed and counted, no listener sees it.
    for (std::size_t length : {0u, 4u, 11u}) {
        // 11 is the last length that is too short; the 12 bytes used further down are just enough.
        ENetEvent shortEvent = received(enetPeer, length, 5);
        EXPECT_FALSE(registry->onReceive(shortEvent));
    }
    EXPECT_EQ(registry->getShortPacketCount(), 3u);
    EXPECT_EQ(first.ids.size(), 1u);

    peer->removePacketListener(&first);
    // The second removal finds nothing and is not told to the net listeners, hence the count of
    // one.
    peer->removePacketListener(&first);
    EXPECT_EQ(listener.log.back(), "listener removed");
    EXPECT_EQ(std::count(listener.log.begin(), listener.log.end(), "listener removed"), 1);
    ENetEvent again = received(enetPeer, 12, 78);
    registry->onReceive(again);
    EXPECT_EQ(first.ids.size(), 1u);
    EXPECT_EQ(second.ids.back(), 78u);

    // No service peer: destroyed.
    ENetPeer stranger = quornettest::makePeer(19004);
    // Port 19004 passes the filter, but this ENet peer was not connected, so the refusal comes
    // from the missing service peer and not from the address.
    ENetEvent lost = received(stranger, 12);
    EXPECT_FALSE(registry->onReceive(lost));
}

TEST_F(ServicePeerRegistryTest, ChannelIdsStopAt31)
{
    ENetPeer enetPeer = quornettest::makePeer(19003);
    registry->onConnect(&enetPeer);
    auto peer = registry->find(kLocalPeer);
    EXPECT_EQ(peer->getChannel(CHANNEL_31).getId(), CHANNEL_31);
    try {
        // The first value past the end. The message gives the bound and then the value, hence 32
        // twice.
        peer->getChannel(static_cast<ChannelId>(32));
        FAIL();
    } catch (const zel::assert::AssertLessFailure<std::uint32_t>& failure) {
        EXPECT_NE(std::string(failure.what()).find("' must be strictly less than 32: 32"), std::string::npos)
            << failure.what();
    }
}

TEST_F(ServicePeerRegistryTest, ALateNetListenerLearnsOfTheConnectedPeersInEndPointOrder)
{
    ENetPeer later = quornettest::makePeer(19004);
    ENetPeer earlier = quornettest::makePeer(19003);
    registry->onConnect(&later);
    registry->onConnect(&earlier);
    EndPointListener late;
    // The calls come from addListener itself, as nothing connects afterwards. Port 19004 connected
    // first but is told second, so the order is that of the end points and not of time.
    listeners->addListener(&late);
    EXPECT_EQ(late.log, (std::vector<std::string>{"connected 127.0.0.1:19003", "connected 127.0.0.1:19004"}));
}

TEST_F(ServicePeerRegistryTest, TheENetEventProcessorRoutesEveryPendingEventWaitingOnlyForTheFirst)
{
    ENetEventProcessor::Config config;
    // The deleter does nothing because the handle is the address of a fixture member; the default
    // one would try to delete it.
    config.spENetHost = std::shared_ptr<ENetHost>(reinterpret_cast<ENetHost*>(&hostStandIn), [](ENetHost*) {});
    config.pHostApi = &hostApi;
    config.spListeners = listeners;
    config.spPeerRegistry = registry;
    config.spTransmissionManager = transmissions;
    ENetEventProcessor events(config);

    ENetPeer enetPeer = quornettest::makePeer(19003);
    ENetEvent connect{};
    connect.type = ENET_EVENT_TYPE_CONNECT;
    connect.peer = &enetPeer;
    ENetEvent disconnect = connect;
    disconnect.type = ENET_EVENT_TYPE_DISCONNECT;
    hostApi.script.push_back({1, connect});
    hostApi.script.push_back({1, received(enetPeer, 12, 1)});
    hostApi.script.push_back({1, disconnect});
    events.process();
    // Three events take four calls. The first may wait 5 ms, the next two fetch what is pending
    // without waiting, and the fourth finds nothing and ends the pass.
    EXPECT_EQ(hostApi.waits, (std::vector<std::uint32_t>{5, 0, 0, 0}));
    EXPECT_EQ(listener.log, (std::vector<std::string>{"connected 127.0.0.1:19003", "disconnected 127.0.0.1:19003"}));

    // A connection that ENet left half-closed ends as a disconnect once
    // nothing more is pending.
    hostApi.script.push_back({1, connect});
    events.process();
    hostApi.halfClosed.push_back(&enetPeer);
    events.process();
    // With the list empty again a further pass must add nothing, so the four entries below also
    // show that the disconnection was told once.
    hostApi.halfClosed.clear();
    events.process();
    EXPECT_EQ(listener.log, (std::vector<std::string>{"connected 127.0.0.1:19003", "disconnected 127.0.0.1:19003",
                                                      "connected 127.0.0.1:19003", "disconnected 127.0.0.1:19003"}));
    EXPECT_FALSE(registry->find(kLocalPeer)->isConnected());
    EXPECT_EQ(peerApi.resets.back(), &enetPeer);

    hostApi.waits.clear();
    hostApi.script.push_back({-3, ENetEvent{}});
    events.process();
    // A negative result ends the pass after a single call, and the listeners get the number
    // unchanged.
    EXPECT_EQ(hostApi.waits, (std::vector<std::uint32_t>{5}));
    EXPECT_EQ(listener.log.back(), "error -3");

    // With a wake the host is serviced without waiting and the pass waits
    // on the wake instead, once, only when nothing was pending. The events
    // after the first are drained from what ENet holds; the socket is read
    // again only when the wait found it readable.
    class RecordingWake : public zel::enet::IENetHostWake {
    public:
        void signal() override {}
        // Returns at once with a result set by the test, so the passes take no real time.
        // signalOnWorker is left to the interface's own version.
        bool wait(ENetHost*, std::uint32_t timeoutMs) override
        {
            waits.push_back(timeoutMs);
            return readable;
        }
        std::vector<std::uint32_t> waits;
        bool readable = false;
    };
    auto wake = std::make_shared<RecordingWake>();
    config.spWake = wake;
    ENetEventProcessor woken(config);
    hostApi.calls.clear();
    woken.process();
    // The first pass reads the socket, finds nothing and only then waits on the wake, with the 5
    // ms that went to ENet before.
    EXPECT_EQ(hostApi.calls, (std::vector<std::string>{"service 0"}));
    EXPECT_EQ(wake->waits, (std::vector<std::uint32_t>{5}));
    hostApi.calls.clear();
    hostApi.script.push_back({1, connect});
    hostApi.script.push_back({1, disconnect});
    woken.process();
    // The last wait did not find the socket readable, so it is not read. Flushing still sends what
    // is queued; two checks then return the scripted events and the third finds none. As something
    // was pending, the wake is not waited on.
    EXPECT_EQ(hostApi.calls, (std::vector<std::string>{"flush", "check", "check", "check"}));
    EXPECT_EQ(wake->waits.size(), 1u);
    hostApi.calls.clear();
    wake->readable = true;
    woken.process();
    woken.process();
    // The first pass still goes by the earlier wait, so it only flushes and checks, and its own
    // wait then reports the socket readable. The second pass acts on that and services the host.
    // Both end in a wait, which makes three.
    EXPECT_EQ(hostApi.calls, (std::vector<std::string>{"flush", "check", "service 0"}));
    EXPECT_EQ(wake->waits.size(), 3u);
    hostApi.calls.clear();
    hostApi.script.push_back({-3, ENetEvent{}});
    // The wait before this pass had found the socket readable, so it starts with a service call,
    // which fails.
    woken.process();
    EXPECT_EQ(hostApi.calls, (std::vector<std::string>{"service 0"}));
    EXPECT_EQ(listener.log.back(), "error -3");
    // Passes for posted commands alone still read the socket now and then:
    // ENet checks its own time-outs only when it is serviced.
    wake->readable = false;
    hostApi.calls.clear();
    for (int pass = 0; pass < 17; ++pass) {
        woken.process();
    }
    // Sixteen passes with a flush and a check make 32 calls, and the seventeenth services the host
    // instead: 33.
    ASSERT_EQ(hostApi.calls.size(), 33u);
    EXPECT_EQ(std::count(hostApi.calls.begin(), hostApi.calls.end(), "service 0"), 1);
    EXPECT_EQ(hostApi.calls.back(), "service 0");

    // Removing the wake as well keeps the case clear: the first processor above was built without
    // one, so only the missing transmission manager can be named.
    config.spWake.reset();
    config.spTransmissionManager.reset();
    try {
        ENetEventProcessor incomplete(config);
        FAIL();
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("config.spTransmissionManager"), std::string::npos);
    }
}

} // namespace

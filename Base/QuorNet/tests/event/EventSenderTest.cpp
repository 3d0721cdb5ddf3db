// The event sender on a manual clock: queueing until the handshake, the
// order per Qos, the 120 s expiry, the peer's return with the same or a new
// identity, repeated connection attempts, what each Qos is sent with, and
// the packing of the events that wait for their packer in one job.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "QuorNet/event/detail/DistributedEventPacket.h"
#include "QuorNet/event/detail/EventSenderFsm.h"
#include "QuorNet/event/detail/JobBatchQueue.h"
#include "QuorNet/event/detail/JobSpoolerFactory.h"
#include "QuorNet/quornet/peer/IPeer.h"
#include "QuorNet/quornet/peer/PeerEvents.h"
#include "QuorNet/quornet/peer/detail/ThreeWayHandshakeService.h"
#include "QuorNetTest/ContextFakes.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/SerializationException.h"
#include "ZelGeneral/command/CommandEvent.h"
#include "ZelGeneral/event/Qos.h"
#include "ZelGeneral/memory/StopWatchPool.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"
#include "ZelGeneral/thread/IRunnable.h"
#include "support/ManualTimerService.h"
#include "event/EventTestFakes.h"
#include "QuorNetTest/NetTestEvents.h"
#include "quornet/peer/PeerFakes.h"

namespace {

using zel::events::Event;
using zel::events::Qos;
using zel::events::detail::DistributedEventPacketParser;
using zel::events::detail::EventSenderFsm;
using zel::events::detail::EventSenderFsmData;
using zel::events::detail::EventSenderWithFsm;
using zel::quornet::peer::EvPeerAvailable;
using zel::quornet::peer::EvPeerUnavailable;
using zel::quornet::peer::IConnectionListener;
using zel::quornet::peer::IConnectionProvider;
using zel::quornet::peer::IConnectionService;
using zel::quornet::peer::IPeer;
using zel::quornet::service::AddressPtr;
using zel::quornet::service::ModuleAddress;
using zel::quornet::service::PacketPtr;
using peertest::FakePeer;

using SenderAttempt = peertest::OneListener<IConnectionProvider, IConnectionListener>;

class SenderConnectionService : public peertest::OneListener<IConnectionService, IConnectionListener> {
public:
    std::shared_ptr<IConnectionProvider> connect() override
    {
        attempts.push_back(std::make_shared<SenderAttempt>());
        return attempts.back();
    }
    std::vector<std::shared_ptr<SenderAttempt>> attempts;
};

class SenderConnectionFactory : public zel::quornet::peer::detail::IConnectionServiceFactory {
public:
    std::shared_ptr<IConnectionService> create(const std::shared_ptr<IPeer>& peer) override
    {
        peers.push_back(peer);
        return service;
    }
    std::shared_ptr<SenderConnectionService> service = std::make_shared<SenderConnectionService>();
    std::vector<std::shared_ptr<IPeer>> peers;
};

class EventSenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        service.addEventHandler(&commands);
        peer = std::make_shared<FakePeer>(remote);
    }

    // The sender's parts, every one of them the fixture's.
    EventSenderFsmData::Params senderParams()
    {
        EventSenderFsmData::Params params;
        params.pEventService = &service;
        params.pTimerService = &timers;
        params.pPeerManager = &peers;
        params.spStopWatchFactory = watches;
        params.spConnectionServiceFactory = connections;
        params.spRemoteAddress = remote;
        params.spJobSpoolerFactory = spoolers;
        return params;
    }

    void makeSender()
    {
        auto data = std::make_shared<EventSenderFsmData>(senderParams());
        fsm = std::make_shared<EventSenderFsm>(data);
        sender = std::make_unique<EventSenderWithFsm>(fsm);
    }

    // Hands the event to the sender; its packer job waits.
    void post(Event* raw, const Qos& qos = Qos(1, 1))
    {
        sender->send(eventnettest::envelopeOf(raw, remote, &qos));
        service.pump();
    }

    void send(std::int32_t sequence, const Qos& qos = Qos(1, 1))
    {
        post(new nettest::EvNetPlain(sequence), qos);
        deliver();
    }

    void connectedSender()
    {
        makeSender();
        peerUp(false);
        connectionSucceeds();
    }

    std::size_t jobsWaiting() const { return spoolers->spoolers.at(0)->jobs.size(); }

    void peerUp(bool guidChanged)
    {
        peer->available = true;
        service.dispatch(new EvPeerAvailable(peer, guidChanged));
        service.pump();
    }

    void peerDown()
    {
        peer->available = false;
        service.dispatch(new EvPeerUnavailable(peer));
        service.pump();
    }

    std::shared_ptr<SenderAttempt> attempt() const { return connections->service->attempts.back(); }

    void connectionSucceeds()
    {
        ASSERT_NE(nullptr, attempt()->listener);
        attempt()->listener->onConnected(*attempt());
        deliver();
    }

    void deliver()
    {
        service.pump();
        spoolers->runAll();
        service.pump();
    }

    // The sequence numbers that went out on the channel of the flags.
    std::vector<std::int32_t> sentOn(std::uint32_t flags, std::uint32_t priority) const
    {
        std::vector<std::int32_t> sequences;
        for (const auto& channel : peer->channels) {
            if (channel->flags != flags || channel->priority != priority) {
                continue;
            }
            for (const PacketPtr& packet : channel->sent) {
                const auto envelope = DistributedEventPacketParser().parse(*packet);
                sequences.push_back(dynamic_cast<const nettest::EvNetPlain&>(*envelope->getEvent()).sequence);
            }
        }
        return sequences;
    }

    std::vector<std::int32_t> sentDefault() const { return sentOn(5, 128); }

    ManualTimeStamps clock{1000000};
    peertest::QueueEventService service;
    ManualTimerService timers{service};
    eventnettest::CommandRunner commands;
    peertest::FakePeerManager peers;
    std::shared_ptr<zel::quornet::service::detail::StopWatchPool> watches =
        std::make_shared<zel::quornet::service::detail::StopWatchPool>(64, 0, clock);
    std::shared_ptr<SenderConnectionFactory> connections = std::make_shared<SenderConnectionFactory>();
    std::shared_ptr<eventnettest::ManualSpoolerFactory> spoolers = std::make_shared<eventnettest::ManualSpoolerFactory>();
    AddressPtr remote = ModuleAddress::create(7);
    std::shared_ptr<FakePeer> peer;
    std::shared_ptr<EventSenderFsm> fsm;
    std::unique_ptr<EventSenderWithFsm> sender;
};

TEST_F(EventSenderTest, EventsQueuedBeforeTheHandshakeLeaveInOrderPerQos)
{
    makeSender();
    ASSERT_EQ(1u, peers.added.size()) << "an unknown peer is registered with the peer manager";

    send(1);
    send(2, Qos(0, 0));
    send(3);
    send(4, Qos(0, 0));
    send(5);
    peerUp(false);
    ASSERT_EQ(1u, connections->peers.size());
    ASSERT_EQ(1u, connections->service->attempts.size());
    EXPECT_TRUE(sentDefault().empty()) << "nothing leaves before the handshake";

    connectionSucceeds();
    send(6);
    EXPECT_EQ((std::vector<std::int32_t>{1, 3, 5, 6}), sentDefault());
    EXPECT_EQ((std::vector<std::int32_t>{2, 4}), sentOn(6, 64));
    EXPECT_EQ((std::vector<std::int32_t>{13, 10}), spoolers->priorities);
    EXPECT_EQ(2u, peer->channels.size()) << "one channel per Qos, kept";
}

TEST_F(EventSenderTest, QosChoosesSpoolerPriorityAndChannel)
{
    connectedSender();
    struct Case {
        Qos qos;
        std::int32_t spoolerPriority;
        std::uint32_t flags;
        std::uint32_t channelPriority;
    };
    const Case cases[] = {
        {Qos(1, 1), 13, 5, 128}, {Qos(1, 0), 12, 6, 128}, {Qos(0, 1), 11, 5, 64},
        {Qos(2, 0), 10, 6, 128}, {Qos(0, 0), 10, 6, 64},
    };
    std::int32_t sequence = 0;
    for (const Case& c : cases) {
        send(++sequence, c.qos);
        EXPECT_EQ(c.spoolerPriority, spoolers->priorities.back()) << sequence;
        EXPECT_EQ(c.flags, peer->channels.back()->flags) << sequence;
        EXPECT_EQ(c.channelPriority, peer->channels.back()->priority) << sequence;
        ASSERT_EQ(1u, peer->channels.back()->sent.size()) << sequence;
    }
    send(++sequence, Qos(1, 0));
    EXPECT_EQ(5u, spoolers->priorities.size()) << "a known Qos reuses its spooler";
    EXPECT_EQ(5u, peer->channels.size()) << "and its channel";
}

TEST_F(EventSenderTest, EventsWaitingForThePackerLeaveTogetherInOrder)
{
    connectedSender();
    const std::int32_t count = static_cast<std::int32_t>(zel::events::detail::kJobBatchItems) + 6;
    std::vector<std::int32_t> all;
    for (std::int32_t sequence = 1; sequence <= count; ++sequence) {
        post(new nettest::EvNetPlain(sequence));
        all.push_back(sequence);
    }
    ASSERT_EQ(1u, jobsWaiting()) << "one job for the events that wait";

    spoolers->runOldest(0);
    service.pump();
    const std::vector<std::int32_t> firstBatch(all.begin(), all.begin() + zel::events::detail::kJobBatchItems);
    EXPECT_EQ(firstBatch, sentDefault());
    ASSERT_EQ(1u, jobsWaiting()) << "the rest has its job once the batch is sent";

    deliver();
    EXPECT_EQ(all, sentDefault());
    EXPECT_EQ(0u, jobsWaiting());
    send(count + 1);
    EXPECT_EQ(count + 1, sentDefault().back()) << "an idle packer takes the next event at once";
}

TEST_F(EventSenderTest, AnEventThatCannotBePackedLosesOnlyItself)
{
    connectedSender();
    post(new nettest::EvNetPlain(1));
    post(new nettest::EvUnexported());
    post(new nettest::EvNetPlain(2));
    ASSERT_EQ(1u, jobsWaiting());
    EXPECT_THROW(spoolers->runOldest(0), zel::exception::SerializationException)
        << "the job ends with the failure, for the worker to report";
    service.pump();
    EXPECT_EQ((std::vector<std::int32_t>{1, 2}), sentDefault());
    send(3);
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3}), sentDefault());
}

TEST_F(EventSenderTest, AnEventOlderThan120SecondsIsNeverSent)
{
    makeSender();
    send(1);
    clock.advanceMs(60000);
    send(2);
    clock.advanceMs(61000);
    peerUp(false);
    connectionSucceeds();
    EXPECT_EQ((std::vector<std::int32_t>{2}), sentDefault());
}

TEST_F(EventSenderTest, PurgeDropsOnlyExpiredEntries)
{
    makeSender();
    send(1);
    clock.advanceMs(5000);
    send(2);
    clock.advanceMs(114999);
    sender->purge();
    EXPECT_EQ(2u, fsm->getData().getQueueLength());
    clock.advanceMs(1);
    sender->purge();
    EXPECT_EQ(1u, fsm->getData().getQueueLength());
    clock.advanceMs(5000);
    sender->purge();
    EXPECT_EQ(0u, fsm->getData().getQueueLength());
}

TEST_F(EventSenderTest, APeerBackWithANewIdentityDropsTheQueue)
{
    for (bool guidChanged : {false, true}) {
        peer->channels.clear();
        connectedSender();
        send(1);
        peerDown();
        send(2);
        send(3);
        peerUp(guidChanged);
        EXPECT_EQ((std::vector<std::int32_t>{1}), sentDefault()) << "waits for the new handshake";
        connectionSucceeds();
        const std::vector<std::int32_t> expected =
            guidChanged ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{1, 2, 3};
        EXPECT_EQ(expected, sentDefault()) << guidChanged;
        EXPECT_EQ(1u, connections->peers.size()) << "the connection service is made once";
        connections = std::make_shared<SenderConnectionFactory>();
    }
}

TEST_F(EventSenderTest, ATimedOutAttemptIsReplacedAndItsLateNewsIgnored)
{
    makeSender();
    peerUp(false);
    const std::shared_ptr<SenderAttempt> first = attempt();
    IConnectionListener* listener = first->listener;
    ASSERT_NE(nullptr, listener);
    listener->onConnectionFailed(*first);
    ASSERT_EQ(2u, connections->service->attempts.size());
    EXPECT_EQ(nullptr, first->listener);

    listener->onConnectionFailed(*first);
    listener->onConnected(*first);
    EXPECT_EQ(2u, connections->service->attempts.size());
    send(1);
    EXPECT_TRUE(sentDefault().empty()) << "the dropped attempt moved nothing";

    connectionSucceeds();
    EXPECT_EQ((std::vector<std::int32_t>{1}), sentDefault());
    sender->purge();
    send(2);
    EXPECT_EQ((std::vector<std::int32_t>{1, 2}), sentDefault());
}

TEST_F(EventSenderTest, OnlyThePeerOfTheRemoteAddressCounts)
{
    makeSender();
    auto other = std::make_shared<FakePeer>(ModuleAddress::create(8));
    service.dispatch(new EvPeerAvailable(other, false));
    service.dispatch(new EvPeerUnavailable(other));
    service.pump();
    EXPECT_TRUE(connections->peers.empty());

    // An incoming connection reported by the service also counts.
    peerUp(false);
    connections->service->listener->onConnected(*connections->service);
    send(1);
    EXPECT_EQ((std::vector<std::int32_t>{1}), sentDefault());
}

TEST_F(EventSenderTest, APeerAvailableBeforeTheSenderStartsTheHandshakeAtOnce)
{
    peer->available = true;
    peers.known = peer;
    makeSender();
    EXPECT_TRUE(peers.added.empty());
    ASSERT_EQ(1u, connections->service->attempts.size());
    send(1);
    connectionSucceeds();
    EXPECT_EQ((std::vector<std::int32_t>{1}), sentDefault());
}

TEST_F(EventSenderTest, MissingPartsAreNamed)
{
    struct Case {
        const char* name;
        void (*clear)(EventSenderFsmData::Params&);
    };
    const Case cases[] = {
        {"pEventService", [](EventSenderFsmData::Params& p) { p.pEventService = nullptr; }},
        {"pTimerService", [](EventSenderFsmData::Params& p) { p.pTimerService = nullptr; }},
        {"pPeerManager", [](EventSenderFsmData::Params& p) { p.pPeerManager = nullptr; }},
        {"spStopWatchFactory", [](EventSenderFsmData::Params& p) { p.spStopWatchFactory.reset(); }},
        {"spConnectionServiceFactory", [](EventSenderFsmData::Params& p) { p.spConnectionServiceFactory.reset(); }},
        {"spRemoteAddress", [](EventSenderFsmData::Params& p) { p.spRemoteAddress.reset(); }},
        {"spJobSpoolerFactory", [](EventSenderFsmData::Params& p) { p.spJobSpoolerFactory.reset(); }},
    };
    for (const Case& c : cases) {
        EventSenderFsmData::Params params = senderParams();
        c.clear(params);
        try {
            EventSenderFsmData data(params);
            ADD_FAILURE() << c.name;
        } catch (const zel::assert::AssertNotNullFailure& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find(c.name)) << e.what();
        }
    }
    EXPECT_THROW(EventSenderFsm(nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(EventSenderWithFsm(nullptr), zel::assert::AssertNotNullFailure);
}

} // namespace

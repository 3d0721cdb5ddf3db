// The remote event manager: one sender per internet address, the peers it
// receives from, the delivery to its listeners, the packets it drops and
// the cyclic purge; the packets that wait for their unpacker go in one job.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuorNet/event/UnregisteredClassEvent.h"
#include "QuorNet/event/detail/DistributedEventPacket.h"
#include "QuorNet/event/detail/EventSenderBuilder.h"
#include "QuorNet/event/detail/JobBatchQueue.h"
#include "QuorNet/event/detail/QuorNetRemoteEventManager.h"
#include "QuorNet/event/detail/QuorNetRemoteEventManagerBuilder.h"
#include "QuorNet/quornet/peer/IPeer.h"
#include "QuorNet/quornet/peer/IPeerManager.h"
#include "QuorNet/quornet/peer/PeerEvents.h"
#include "QuorNet/quornet/service/IInternetAddressFactory.h"
#include "QuorNetTest/ContextFakes.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"
#include "ZelGeneral/event/Qos.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"
#include "ZelGeneral/util/PropertyExceptions.h"
#include "ZelBasicTest/FailedChecks.h"
#include "support/ManualTimerService.h"
#include "event/EventTestFakes.h"
#include "QuorNetTest/NetTestEvents.h"
#include "quornet/peer/PeerFakes.h"

namespace {

using zel::events::Event;
using zel::events::IEventDispatcher;
using zel::events::Qos;
using zel::events::UnregisteredClassEvent;
using zel::events::detail::DistributedDispatchEvent;
using zel::events::detail::DistributedEventPacketBuilder;
using zel::events::detail::EvDistributedEventReceived;
using zel::events::detail::IEventSender;
using zel::events::detail::IEventSenderFactory;
using zel::events::detail::QuorNetRemoteEventManager;
using zel::quornet::peer::EvPeerAvailable;
using zel::quornet::peer::IPacketReceiver;
using zel::quornet::peer::IPeer;
using zel::quornet::service::AddressPtr;
using zel::quornet::service::EndPointIp4;
using zel::quornet::service::ModuleAddress;
using zel::quornet::service::Packet;
using zel::quornet::service::PacketPtr;
using peertest::FakePeer;

// Module n stands for 10.0.0.n:19000.
class ManagerAddressFactory : public zel::quornet::service::IInternetAddressFactory {
public:
    AddressPtr create(const AddressPtr& address) override
    {
        const auto* module = dynamic_cast<const ModuleAddress*>(address.get());
        if (module == nullptr) {
            return address;
        }
        return AddressPtr(new EndPointIp4(10, 0, 0, static_cast<std::uint8_t>(module->getModuleNumber()), 19000));
    }
};

class ManagerSender : public IEventSender {
public:
    void send(const Event& event) override { sent.push_back(event.clone()); }
    void purge() override { ++purges; }
    std::vector<boost::intrusive_ptr<Event>> sent;
    int purges = 0;
};

class ManagerSenderFactory : public IEventSenderFactory {
public:
    std::unique_ptr<IEventSender> build(const AddressPtr& address) override
    {
        built.push_back(address);
        auto sender = std::make_unique<ManagerSender>();
        senders.push_back(sender.get());
        return sender;
    }
    std::vector<AddressPtr> built;
    std::vector<ManagerSender*> senders;
};

class ManagerListener : public IEventDispatcher {
public:
    ManagerListener(std::vector<std::string>& log, const char* name) : m_log(log), m_name(name) {}
    void dispatch(const boost::intrusive_ptr<Event>& event) override
    {
        const auto* received = dynamic_cast<const EvDistributedEventReceived*>(event.get());
        ASSERT_NE(nullptr, received);
        const auto* plain = dynamic_cast<const nettest::EvNetPlain*>(received->getEvent()->getEvent().get());
        ASSERT_NE(nullptr, plain);
        m_log.push_back(m_name + ":" + std::to_string(plain->sequence) + "@" + received->getSource()->toString());
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

class RemoteEventManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager = std::make_unique<QuorNetRemoteEventManager>(&service, &timers, &addresses, senders, spoolers, 5000);
    }

    PacketPtr packetOf(std::int32_t sequence, const Qos& qos = Qos(1, 1))
    {
        return builder.create(eventnettest::envelopeOf(new nettest::EvNetPlain(sequence), peer->address, &qos));
    }

    std::shared_ptr<FakePeer> availablePeer()
    {
        service.dispatch(new EvPeerAvailable(peer, false));
        service.pump();
        return peer;
    }

    void receive(const PacketPtr& packet)
    {
        ASSERT_FALSE(peer->receivers.empty());
        peer->receivers.front()->receive(*peer, packet);
    }

    void deliver()
    {
        spoolers->runAll();
        service.pump();
    }

    // The listener "l" logs what arrives from the available peer.
    void listenToThePeer()
    {
        manager->addListener(&listener);
        availablePeer();
    }

    std::size_t jobsOf(std::size_t spooler) const { return spoolers->spoolers.at(spooler)->jobs.size(); }

    peertest::QueueEventService service;
    ManualTimerService timers{service};
    ManagerAddressFactory addresses;
    std::shared_ptr<ManagerSenderFactory> senders = std::make_shared<ManagerSenderFactory>();
    std::shared_ptr<eventnettest::ManualSpoolerFactory> spoolers = std::make_shared<eventnettest::ManualSpoolerFactory>();
    std::shared_ptr<FakePeer> peer = std::make_shared<FakePeer>(AddressPtr(new EndPointIp4(10, 0, 0, 3, 19000)));
    DistributedEventPacketBuilder builder{4096};
    std::unique_ptr<QuorNetRemoteEventManager> manager;
    std::vector<std::string> log;
    ManagerListener listener{log, "l"};
};

TEST_F(RemoteEventManagerTest, OneSenderPerInternetAddress)
{
    const DistributedDispatchEvent envelope(new nettest::EvNetPlain(1), ModuleAddress::create(3), 0);
    manager->send(envelope, ModuleAddress::create(3));
    manager->send(envelope, AddressPtr(new EndPointIp4(10, 0, 0, 3, 19000)));
    manager->send(envelope, ModuleAddress::create(4));
    ASSERT_EQ(2u, senders->built.size());
    EXPECT_EQ("10.0.0.3:19000", senders->built[0]->toString());
    EXPECT_EQ(2u, senders->senders[0]->sent.size());
    EXPECT_EQ(1u, senders->senders[1]->sent.size());

    availablePeer();
    availablePeer();
    EXPECT_EQ(2u, senders->built.size()) << "the peer's address has its sender";
    EXPECT_EQ(1u, peer->receivers.size()) << "registered with the peer once";

    auto stranger = std::make_shared<FakePeer>(AddressPtr(new EndPointIp4(10, 0, 0, 9, 19000)));
    service.dispatch(new EvPeerAvailable(stranger, false));
    service.pump();
    EXPECT_EQ(3u, senders->built.size());
    EXPECT_EQ(1u, stranger->receivers.size());

    manager.reset();
    EXPECT_EQ(1, peer->removed);
    EXPECT_EQ(1, stranger->removed);
}

TEST_F(RemoteEventManagerTest, ReceivedEventsReachEveryListenerOnceInOrder)
{
    ManagerListener first(log, "first");
    ManagerListener second(log, "second");
    manager->addListener(&first);
    manager->addListener(&second);
    manager->addListener(&first);
    EXPECT_THROW(manager->addListener(nullptr), zel::assert::AssertNotNullFailure);
    availablePeer();

    receive(packetOf(1));
    receive(packetOf(2));
    deliver();
    EXPECT_EQ((std::vector<std::string>{"first:1@10.0.0.3:19000", "second:1@10.0.0.3:19000",
                                        "first:2@10.0.0.3:19000", "second:2@10.0.0.3:19000"}),
              log);

    manager->removeListener(&first);
    receive(packetOf(3));
    deliver();
    EXPECT_EQ("second:3@10.0.0.3:19000", log.back());
    EXPECT_EQ(5u, log.size());
}

TEST_F(RemoteEventManagerTest, HeaderValueChoosesTheUnpacker)
{
    EXPECT_EQ((std::vector<std::int32_t>{15, 14}), spoolers->priorities);
    availablePeer();
    struct Case {
        Qos qos;
        std::size_t spooler;
    };
    for (const Case& c : {Case{Qos(1, 1), 0}, Case{Qos(0, 1), 1}, Case{Qos(7, 0), 0}, Case{Qos(-1, 0), 0}}) {
        receive(packetOf(1, c.qos));
        EXPECT_EQ(1u, jobsOf(c.spooler)) << c.qos.first;
        EXPECT_EQ(0u, jobsOf(1 - c.spooler)) << c.qos.first;
        deliver();
    }
    receive(PacketPtr(new Packet(10, 16)));
    EXPECT_EQ(0u, jobsOf(0) + jobsOf(1)) << "another packet id is ignored";
}

TEST_F(RemoteEventManagerTest, BadPacketsAreDroppedAndLaterOnesArrive)
{
    FailedChecks checks;
    listenToThePeer();

    std::string archive(reinterpret_cast<const char*>(packetOf(5)->getPayload()), packetOf(5)->getPayloadSize());
    const std::string key = "{7C1D3E52-4A0B-4F6E-9B1A-2D5E8F301A11}";
    const std::size_t at = archive.find(key);
    ASSERT_NE(std::string::npos, at);
    std::string unknown = archive;
    unknown.replace(at, key.size(), "{7C1D3E52-4A0B-4F6E-9B1A-2D5E8F3019FF}");
    const auto packetWith = [](const std::string& payload) {
        PacketPtr packet(new Packet(1, static_cast<std::uint32_t>(payload.size())));
        std::memcpy(packet->getPayload(), payload.data(), payload.size());
        return packet;
    };

    receive(packetWith(unknown));
    deliver();
    ASSERT_EQ(1u, service.published.size());
    const auto* unregistered = dynamic_cast<const UnregisteredClassEvent*>(service.published[0].get());
    ASSERT_NE(nullptr, unregistered);
    EXPECT_EQ(4, unregistered->getPriority());
    EXPECT_TRUE(log.empty());

    std::string hugeHeader = archive;
    hugeHeader[4] = hugeHeader[5] = hugeHeader[6] = hugeHeader[7] = '\xFF';
    for (const std::string& bad : {archive.substr(0, archive.size() - 5), hugeHeader, archive.substr(12, 9),
                                   std::string(40, '\x5A')}) {
        receive(packetWith(bad));
        deliver();
    }
    EXPECT_EQ(4u, checks.count());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(1u, service.published.size());

    receive(packetOf(6));
    deliver();
    EXPECT_EQ((std::vector<std::string>{"l:6@10.0.0.3:19000"}), log);
}

TEST_F(RemoteEventManagerTest, PacketsWaitingForTheUnpackerAreUnpackedTogetherInOrder)
{
    FailedChecks checks;
    listenToThePeer();

    const std::int32_t count = static_cast<std::int32_t>(zel::events::detail::kJobBatchItems) + 4;
    std::vector<std::string> expected;
    PacketPtr bad(new Packet(1, 40));
    std::memset(bad->getPayload(), 0x5A, 40);
    for (std::int32_t sequence = 1; sequence <= count; ++sequence) {
        receive(packetOf(sequence));
        if (sequence == 2) {
            receive(bad);
        }
        expected.push_back("l:" + std::to_string(sequence) + "@10.0.0.3:19000");
    }
    ASSERT_EQ(1u, jobsOf(0)) << "one job for the packets that wait";

    spoolers->runOldest(0);
    service.pump();
    // The first batch held the bad packet in place of one event.
    const std::size_t firstBatch = zel::events::detail::kJobBatchItems - 1;
    EXPECT_EQ(std::vector<std::string>(expected.begin(), expected.begin() + firstBatch), log);
    EXPECT_EQ(1u, checks.count()) << "the bad packet alone is lost";
    ASSERT_EQ(1u, jobsOf(0)) << "the rest has its job once the batch is delivered";

    deliver();
    EXPECT_EQ(expected, log);
    EXPECT_EQ(0u, jobsOf(0));
    receive(packetOf(count + 1));
    EXPECT_EQ(1u, jobsOf(0)) << "an idle unpacker takes the next packet at once";
}

TEST_F(RemoteEventManagerTest, EverySenderPurgesOncePerInterval)
{
    manager->send(DistributedDispatchEvent(new nettest::EvNetPlain(1), ModuleAddress::create(3), 0),
                  ModuleAddress::create(3));
    manager->send(DistributedDispatchEvent(new nettest::EvNetPlain(1), ModuleAddress::create(4), 0),
                  ModuleAddress::create(4));
    for (int round = 1; round <= 2; ++round) {
        ASSERT_EQ(1u, timers.count());
        EXPECT_EQ(5000, timers.running()[0].ms);
        timers.fireAll();
        service.pump();
        EXPECT_EQ(round, senders->senders[0]->purges);
        EXPECT_EQ(round, senders->senders[1]->purges);
    }
    manager.reset();
    EXPECT_EQ(0u, timers.count()) << "the purge timer is cancelled";
}

TEST_F(RemoteEventManagerTest, ConstructionChecksItsArguments)
{
    EXPECT_THROW(QuorNetRemoteEventManager(&service, &timers, &addresses, senders, spoolers, 0),
                 zel::assert::AssertGreaterFailure<unsigned>);
    EXPECT_THROW(QuorNetRemoteEventManager(nullptr, &timers, &addresses, senders, spoolers, 1),
                 zel::assert::AssertNotNullFailure);
    EXPECT_THROW(QuorNetRemoteEventManager(&service, nullptr, &addresses, senders, spoolers, 1),
                 zel::assert::AssertNotNullFailure);
    EXPECT_THROW(QuorNetRemoteEventManager(&service, &timers, nullptr, senders, spoolers, 1),
                 zel::assert::AssertNotNullFailure);
    EXPECT_THROW(QuorNetRemoteEventManager(&service, &timers, &addresses, nullptr, spoolers, 1),
                 zel::assert::AssertNotNullFailure);
}

TEST(EventSenderBuilderTest, AMissingPropertyFailsTheBuild)
{
    zel::events::detail::EventSenderBuilder builder;
    EXPECT_ANY_THROW(builder.build(ModuleAddress::create(1)));
}

TEST(QuorNetRemoteEventManagerBuilderTest, BuildsAManagerWhoseSendersReachThePeerManager)
{
    peertest::QueueEventService service;
    ManualTimerService timers{service};
    ManagerAddressFactory addresses;
    peertest::FakePeerManager peers;
    zel::events::detail::QuorNetRemoteEventManagerBuilder builder;
    builder.set("EventService", static_cast<zel::events::IEventService*>(&service));
    builder.set("TimerService", static_cast<zel::time::ITimerService*>(&timers));
    builder.set("InternetAddressFactory", static_cast<zel::quornet::service::IInternetAddressFactory*>(&addresses));
    EXPECT_THROW(builder.build(), zel::util::NoSuchPropertyException);

    builder.set("PeerManager", static_cast<zel::quornet::peer::IPeerManager*>(&peers));
    builder.set("EventPurgeInterval", std::uint32_t{5000});
    const auto manager = builder.build();
    ASSERT_EQ(1u, timers.count());
    EXPECT_EQ(5000, timers.running()[0].ms);

    manager->send(DistributedDispatchEvent(new nettest::EvNetPlain(1), ModuleAddress::create(6), 0),
                  ModuleAddress::create(6));
    ASSERT_EQ(1u, peers.added.size());
    EXPECT_EQ("10.0.0.6:19000", peers.added[0]->toString());
    EXPECT_EQ(10u, zel::events::detail::EventPackerWorkerThreadPool::instance()->getMaxSize());
    EXPECT_EQ(2u, zel::events::detail::EventUnpackerWorkerThreadPool::instance()->getMaxSize());
}

} // namespace

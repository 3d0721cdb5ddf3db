// Two peers made by the internal peer builder, each on its own test
// context, joined by linked service peers: the handshake and the session
// exchange run through the real parts until both report the other
// available; a restart of one side at the same end point.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PeerFakes.h"
#include "QuorNet/quornet/peer/PeerEvents.h"
#include "QuorNet/quornet/peer/detail/InternalPeerBuilder.h"
#include "QuorNet/quornet/peer/detail/PacketReceiverManager.h"
#include "QuorNetTest/ContextFakes.h"
#include "ZelGeneral/memory/StopWatchPool.h"
#include "support/ManualTimerService.h"

namespace {

using namespace zel::quornet::peer;
using namespace zel::quornet::peer::detail;
using zel::quornet::service::AddressPtr;
using zel::quornet::service::IServicePeer;
using peertest::FakeNetService;
using peertest::guidOf;
using peertest::loopbackAt;
using zel::quornet::service::PacketPtr;

class LinkedServicePeer;

// A channel whose packets go to the link's one outbox, in the order of
// sending across the channels.
class LinkChannel : public peertest::FakeChannel {
public:
    std::uint32_t send(const PacketPtr& packet, std::uint32_t) override
    {
        outbox->push_back(packet);
        return 1;
    }

    std::vector<PacketPtr>* outbox = nullptr;
};

// This side's service peer of the other side's end point.
class LinkedServicePeer : public IServicePeer {
public:
    explicit LinkedServicePeer(std::uint16_t remotePort) : m_address(loopbackAt(remotePort))
    {
        for (std::uint32_t i = 0; i < 32; ++i) {
            m_channels[i].id = static_cast<zel::quornet::service::ChannelId>(i);
            m_channels[i].outbox = &outbox;
        }
    }
    void disconnect() override {}
    bool isConnected() const override { return true; }
    AddressPtr getRemoteAddress() const override { return m_address; }
    zel::quornet::service::IConfigurableChannel& getChannel(zel::quornet::service::ChannelId id) override
    {
        return m_channels[id];
    }
    void addPacketListener(zel::quornet::service::IPacketListener* l) override { listeners.push_back(l); }
    void removePacketListener(zel::quornet::service::IPacketListener* l) override
    {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), l), listeners.end());
    }
    void deliver(const PacketPtr& packet)
    {
        for (auto* listener : std::vector<zel::quornet::service::IPacketListener*>(listeners)) {
            listener->onPacket(*this, packet);
        }
    }

    std::vector<PacketPtr> outbox;
    std::vector<zel::quornet::service::IPacketListener*> listeners;

private:
    AddressPtr m_address;
    LinkChannel m_channels[32];
};

class AvailabilityLog : public zel::events::IEventHandler {
public:
    bool handle(const zel::events::Event& event) override
    {
        if (const auto* a = dynamic_cast<const EvPeerAvailable*>(&event)) {
            entries.push_back(std::string("available") + (a->isGuidChanged() ? " changed" : ""));
            return true;
        }
        if (dynamic_cast<const EvPeerUnavailable*>(&event) != nullptr) {
            entries.push_back("unavailable");
            return true;
        }
        return false;
    }
    std::vector<std::string> entries;
};

struct Program {
    Program(std::uint16_t remotePort, std::uint8_t guid)
        : timers(events),
          watches(std::make_shared<zel::quornet::service::detail::StopWatchPool>(100, 0)),
          servicePeer(std::make_shared<LinkedServicePeer>(remotePort))
    {
        events.addEventHandler(&log);
        InternalPeerBuilder builder;
        builder.set("EventService", static_cast<zel::events::IEventService*>(&events));
        builder.set("TimerService", static_cast<zel::time::ITimerService*>(&timers));
        builder.set("QuorNetService", static_cast<zel::quornet::service::IQuorNetService*>(&net));
        builder.set("StopWatchFactory", std::shared_ptr<zel::quornet::service::detail::IStopWatchFactory>(watches));
        builder.set("MyGuid", guidOf(guid));
        peer = builder.create(loopbackAt(remotePort));
    }

    peertest::QueueEventService events;
    ManualTimerService timers;
    FakeNetService net;
    AvailabilityLog log;
    std::shared_ptr<zel::quornet::service::detail::StopWatchPool> watches;
    std::shared_ptr<LinkedServicePeer> servicePeer;
    std::shared_ptr<IInternalPeer> peer;
};

// Runs both programs and carries their packets until nothing moves.
void run(Program& a, Program& b)
{
    for (int round = 0; round < 100; ++round) {
        a.events.pump();
        b.events.pump();
        std::vector<PacketPtr> toB, toA;
        toB.swap(a.servicePeer->outbox);
        toA.swap(b.servicePeer->outbox);
        if (toA.empty() && toB.empty()) {
            return;
        }
        for (const PacketPtr& p : toB) {
            b.servicePeer->deliver(p);
        }
        for (const PacketPtr& p : toA) {
            a.servicePeer->deliver(p);
        }
    }
    FAIL() << "the programs did not settle";
}

TEST(PeerAssemblyTest, BothSidesConnectAndReportEachOtherWithTheSessionGuids)
{
    Program a(19010, 0xA0);
    Program b(19000, 0xB0);
    a.net.connected(a.servicePeer);
    b.net.connected(b.servicePeer);
    run(a, b);
    EXPECT_EQ((std::vector<std::string>{"available changed"}), a.log.entries);
    EXPECT_EQ((std::vector<std::string>{"available changed"}), b.log.entries);
    EXPECT_TRUE(a.peer->isAvailable());
    EXPECT_EQ(guidOf(0xB0), a.peer->getGuid());
    EXPECT_EQ(guidOf(0xA0), b.peer->getGuid());

    // B restarts at the same end point: A sees its service peer disconnect
    // and connect again, and a new guid.
    auto restarted = std::make_unique<Program>(19000, 0xB1);
    a.net.disconnected(a.servicePeer);
    a.net.connected(a.servicePeer);
    restarted->net.connected(restarted->servicePeer);
    run(a, *restarted);
    EXPECT_EQ((std::vector<std::string>{"available changed", "unavailable", "available changed"}), a.log.entries);
    EXPECT_EQ(guidOf(0xB1), a.peer->getGuid());
    EXPECT_EQ(guidOf(0xA0), restarted->peer->getGuid());
}

class CountingReceiver : public IPacketReceiver {
public:
    void receive(IPeer&, const PacketPtr&) override { ++count; }
    int count = 0;
};

TEST(PacketReceiverManagerTest, ReceiversAttachOnceAndAdaptersOutliveTheirRemoval)
{
    peertest::QueueEventService events;
    FakeNetService net;
    auto servicePeer = std::make_shared<LinkedServicePeer>(1);
    CountingReceiver first, second, early;
    zel::quornet::service::IPacketListener* unconfirmed = nullptr;
    PacketPtr packet(new zel::quornet::service::Packet(1, 0));
    {
        PacketReceiverManager manager(&events, &net);
        peertest::FakePeer peer{AddressPtr()};
        manager.setPeer(&peer);
        manager.addReceiver(&early);
        manager.removeReceiver(&early);   // never attached
        manager.addReceiver(&first);
        manager.addReceiver(&first);
        manager.setServicePeer(servicePeer);
        manager.addReceiver(&second);
        EXPECT_EQ(2u, servicePeer->listeners.size());

        servicePeer->deliver(packet);
        EXPECT_EQ(1, first.count);
        EXPECT_EQ(1, second.count);

        // The service peer still holds the listener until the removal is
        // confirmed; meanwhile it hands nothing on.
        zel::quornet::service::IPacketListener* listener = servicePeer->listeners[0];
        manager.removeReceiver(&first);
        listener->onPacket(*servicePeer, packet);
        EXPECT_EQ(1, first.count);
        net.listeners.at(0)->packetListenerRemoved(listener);
        servicePeer->deliver(packet);
        EXPECT_EQ(2, second.count);
        EXPECT_EQ(0, early.count);

        // Removed, but the manager goes away before the removal is confirmed.
        unconfirmed = servicePeer->listeners.at(0);
        manager.removeReceiver(&second);
    }
    unconfirmed->onPacket(*servicePeer, packet);   // still a live listener
    EXPECT_EQ(2, second.count);
    // The manager is gone; the remaining adapter was detached and kept.
    EXPECT_TRUE(servicePeer->listeners.empty());
    EXPECT_TRUE(net.listeners.empty());
}

} // namespace

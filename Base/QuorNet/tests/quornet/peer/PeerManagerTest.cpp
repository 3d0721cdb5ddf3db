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
#include "ZelGeneral/quornet/service/EndPointIp4.h"
#include "ZelGeneralTest/ManualTimerService.h"

namespace {

using namespace zel::quornet::peer;
using namespace zel::quornet::peer::detail;
using zel::quornet::service::AddressPtr;
using zel::quornet::service::EndPointIp4;
using zel::quornet::service::NetGuid;

class TablePeer : public IInternalPeer {
public:
    explicit TablePeer(const AddressPtr& address) : m_address(address) {}
    const AddressPtr& getAddress() const override { return m_address; }
    bool isAvailable() const override { return false; }
    std::shared_ptr<zel::quornet::service::IChannel> createChannel(std::uint32_t, std::uint32_t) override
    {
        return nullptr;
    }
    void addPacketReceiver(IPacketReceiver*) override {}
    void removePacketReceiver(IPacketReceiver*) noexcept override {}
    NetGuid getGuid() const override { return guid; }
    void setReconnectable(bool value) override { reconnectable.push_back(value); }

    NetGuid guid{};
    std::vector<bool> reconnectable;

private:
    AddressPtr m_address;
};

class TableFactory : public IInternalPeerFactory {
public:
    std::shared_ptr<IInternalPeer> create(const AddressPtr& address) override
    {
        made.push_back(std::make_shared<TablePeer>(address));
        return made.back();
    }
    std::vector<std::shared_ptr<TablePeer>> made;
};

class NullNet : public zel::quornet::service::IQuorNetService {
public:
    void requestConnection(const AddressPtr&) override {}
    void addNetListener(zel::quornet::service::INetListener* l) override { listener = l; }
    void removeNetListener(zel::quornet::service::INetListener*) noexcept override { listener = nullptr; }
    zel::quornet::service::INetListener* listener = nullptr;
};

AddressPtr peerManagerAddressAt(std::uint16_t port)
{
    return new EndPointIp4(127, 0, 0, 1, port);
}

NetGuid peerManagerGuidOf(std::uint8_t first)
{
    NetGuid guid{};
    guid.data[0] = first;
    return guid;
}

class PeerManagerTest : public ::testing::Test {
protected:
    peertest::QueueEventService events;
    ManualTimerService timers{events};
    NullNet net;
    std::shared_ptr<TableFactory> factory = std::make_shared<TableFactory>();
    PeerManager manager{&net, &events, &timers, factory, 2000};
};

TEST_F(PeerManagerTest, OnePeerPerAddressReconnectableOnceAdded)
{
    ASSERT_EQ(1u, timers.count());
    EXPECT_EQ(2000, timers.running()[0].ms);

    auto servicePeer = std::make_shared<peertest::FakeServicePeer>();
    servicePeer->address = peerManagerAddressAt(19010);
    net.listener->peerConnected(servicePeer);
    ASSERT_EQ(1u, factory->made.size());
    EXPECT_EQ((std::vector<bool>{false}), factory->made[0]->reconnectable);

    manager.addPeers({peerManagerAddressAt(19010), peerManagerAddressAt(19010), peerManagerAddressAt(19020)});
    manager.addPeers({});
    EXPECT_EQ(1u, factory->made.size());   // nothing before the context runs
    events.pump();
    ASSERT_EQ(2u, factory->made.size());
    EXPECT_EQ((std::vector<bool>{false, true, true}), factory->made[0]->reconnectable);
    EXPECT_EQ((std::vector<bool>{true}), factory->made[1]->reconnectable);
}

TEST_F(PeerManagerTest, TablesFollowAvailabilityAndReKeyARestartedNode)
{
    auto peer = std::make_shared<TablePeer>(peerManagerAddressAt(19010));
    peer->guid = peerManagerGuidOf(1);
    events.dispatch(new EvPeerAvailable(peer, true));
    events.pump();
    EXPECT_EQ(peer, manager.getPeerByGuid(peerManagerGuidOf(1)));
    EXPECT_EQ(peer, manager.getPeerByAddress(peerManagerAddressAt(19010)));
    EXPECT_EQ(1u, manager.getAvailablePeerCount());
    ASSERT_EQ(1u, events.published.size());
    EXPECT_NE(nullptr, dynamic_cast<EvPeerAvailable*>(events.published[0].get()));

    events.dispatch(new EvPeerUnavailable(peer));
    events.pump();
    EXPECT_EQ(0u, manager.getAvailablePeerCount());
    EXPECT_EQ(peer, manager.getPeerByAddress(peerManagerAddressAt(19010)));
    EXPECT_EQ(peer, manager.getPeerByGuid(peerManagerGuidOf(1)));
    EXPECT_EQ(2u, events.published.size());

    peer->guid = peerManagerGuidOf(2);   // the node restarted
    events.dispatch(new EvPeerAvailable(peer, true));
    events.pump();
    EXPECT_EQ(nullptr, manager.getPeerByGuid(peerManagerGuidOf(1)));
    EXPECT_EQ(peer, manager.getPeerByGuid(peerManagerGuidOf(2)));
    EXPECT_EQ(1u, manager.getPeerCount());

    // Another node at its own address adds an entry.
    auto other = std::make_shared<TablePeer>(peerManagerAddressAt(19020));
    other->guid = peerManagerGuidOf(3);
    events.dispatch(new EvPeerAvailable(other, true));
    events.dispatch(new EvPeerUnavailable(std::make_shared<TablePeer>(peerManagerAddressAt(19030))));
    events.pump();
    EXPECT_EQ(2u, manager.getPeerCount());
    EXPECT_EQ(2u, manager.getAvailablePeerCount());
    EXPECT_EQ(nullptr, manager.getPeerByAddress(peerManagerAddressAt(19030)));
    EXPECT_EQ(5u, events.published.size());
}

TEST(PeerManagerConstructionTest, RefusesAZeroIntervalAndMissingParts)
{
    peertest::QueueEventService events;
    ManualTimerService timers(events);
    NullNet net;
    auto factory = std::make_shared<TableFactory>();
    EXPECT_THROW(PeerManager(&net, &events, &timers, factory, 0), zel::assert::AssertGreaterFailure<unsigned>);
    EXPECT_THROW(PeerManager(&net, &events, &timers, nullptr, 10), zel::assert::AssertNotNullFailure);
    EXPECT_TRUE(events.handlers.empty());
    EXPECT_EQ(nullptr, net.listener);
}

} // namespace

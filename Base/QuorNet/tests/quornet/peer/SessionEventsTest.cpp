// The peer and session events: type distances, which handlers take them,
// and clones that share their payload.
#include <memory>

#include <gtest/gtest.h>

#include "QuorNet/quornet/peer/PeerEvents.h"
#include "QuorNet/quornet/peer/detail/PeerSessionFsmEvents.h"
#include "QuorNet/quornet/service/ServiceEvents.h"
#include "ZelBasic/TypeInfo.h"

namespace {

using namespace zel::quornet::peer;
using namespace zel::quornet::peer::detail;
using zel::events::Event;
using zel::util::TypeInfo;

// Checks how far each event type is from its base types and that a clone shares the payload of its
// original. The distance is 0 for the event's own type and grows by one for each base above it; a
// type that is not among its bases gives -1.
template <class T>
int distance(const Event& event)
{
    return event.inheritanceDistance(TypeInfo(typeid(T)));
}

TEST(SessionEventsTest, InheritanceDistances)
{
    const SessionInfoPtr info(new SessionInfo());
    EvSessionInfoAckReceived ack(info);
    EXPECT_EQ(0, distance<EvSessionInfoAckReceived>(ack));
    EXPECT_EQ(1, distance<SessionInfoEvent>(ack));
    EXPECT_EQ(2, distance<PeerSessionFsmEvent>(ack));
    EXPECT_EQ(3, distance<Event>(ack));
    // The Syn event is a sibling: both derive from SessionInfoEvent, but neither is a base of the
    // other.
    EXPECT_EQ(-1, distance<EvSessionInfoSynReceived>(ack));
    EXPECT_TRUE(ack.isExactType());

    EvResetSession reset;
    EXPECT_EQ(1, distance<PeerSessionFsmEvent>(reset));
    EXPECT_EQ(-1, distance<EvInitiateConnection>(reset));

    EvPeerSessionFsmTimeout timeout;
    // The time-out derives from TimeEvent and not from PeerSessionFsmEvent, so a handler for the
    // machine's events does not match it by type.
    EXPECT_EQ(-1, distance<PeerSessionFsmEvent>(timeout));
    EXPECT_EQ(1, distance<zel::time::TimeEvent>(timeout));
    EXPECT_EQ(2, distance<Event>(timeout));

    // Null contents are enough, since only the type is asked for.
    zel::quornet::service::EvPacketReceived received(nullptr, nullptr);
    EXPECT_EQ(1, distance<zel::quornet::service::ServiceEvent>(received));
    EXPECT_EQ(2, distance<Event>(received));

    EvPeerUnavailable unavailable(nullptr);
    EXPECT_EQ(-1, distance<EvPeerAvailable>(unavailable));
    EXPECT_EQ(1, distance<PeerEvent>(unavailable));
}

TEST(SessionEventsTest, ClonesShareSessionInfoAndPeer)
{
    const SessionInfoPtr info(new SessionInfo(5, zel::quornet::service::NetGuid()));
    EvSessionInfoSynReceived syn(info);
    boost::intrusive_ptr<Event> copy = syn.clone();
    // A plain pointer into the clone, valid only as long as copy holds it.
    auto* typed = dynamic_cast<EvSessionInfoSynReceived*>(copy.get());
    ASSERT_NE(nullptr, typed);
    // Compares addresses, not values: a clone with an equal but separate session information would
    // fail.
    EXPECT_EQ(info.get(), typed->getSessionInfo().get());

    // The least a peer can be. The test needs only its identity and its reference count, so the
    // answers are fixed.
    struct NoPeer : IPeer {
        const zel::quornet::service::AddressPtr& getAddress() const override { return address; }
        bool isAvailable() const override { return false; }
        std::shared_ptr<zel::quornet::service::IChannel> createChannel(std::uint32_t, std::uint32_t) override
        {
            return nullptr;
        }
        void addPacketReceiver(IPacketReceiver*) override {}
        void removePacketReceiver(IPacketReceiver*) noexcept override {}
        zel::quornet::service::NetGuid getGuid() const override { return zel::quornet::service::NetGuid(); }
        zel::quornet::service::AddressPtr address;
    };
    auto peer = std::make_shared<NoPeer>();
    EvPeerAvailable available(peer, true);
    // Taken after the event was built, so the event's own reference is already included and any
    // growth comes from the clone.
    const long before = peer.use_count();
    boost::intrusive_ptr<Event> availableCopy = available.clone();
    auto* typedAvailable = dynamic_cast<EvPeerAvailable*>(availableCopy.get());
    ASSERT_NE(nullptr, typedAvailable);
    EXPECT_EQ(peer.get(), typedAvailable->getPeer().get());
    // The clone holds exactly one reference of its own, so the peer stays alive even if the
    // original event goes first.
    EXPECT_EQ(before + 1, peer.use_count());
    EXPECT_TRUE(typedAvailable->isGuidChanged());
}

} // namespace

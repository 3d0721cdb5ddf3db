// The transmission manager: the send order of one pass, the drop of
// expired and cancelled commands, and the packet left with its owner when
// ENet refuses it.
#include "QuorNet/quornet/service/detail/TransmissionManager.h"

#include <gtest/gtest.h>

#include "QuorNet/quornet/service/detail/Channel.h"
#include "TransportFakes.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/memory/StopWatchPool.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

using namespace zel::quornet::service;
using namespace zel::quornet::service::detail;

class TransmissionManagerTest : public ::testing::Test {
protected:
    // The id serves as packet id and as transmission id, so the packet ids in the send log also
    // show the order of the transmission ids. The default time-out of 1000 ms is not reached in
    // these tests.
    TransmissionCommandPtr command(std::uint32_t priority, std::uint32_t id, std::uint32_t timeoutMs = 1000,
                                   ENetPeer* onPeer = nullptr)
    {
        PacketPtr packet(new Packet(id, 0));
        return TransmissionCommandPtr(new TransmissionCommand(packet, id, onPeer != nullptr ? onPeer : &peer, 2,
                                                              priority, watches.create(timeoutMs)));
    }

    // Lists what was offered to ENet, including sends that it refused.
    std::vector<std::uint32_t> sentIds() const
    {
        std::vector<std::uint32_t> ids;
        for (const auto& send : peerApi.sends) {
            ids.push_back(send.packetId);
        }
        return ids;
    }

    // Time moves only when a test advances it, so expiry does not depend on how fast the test
    // runs. The watches refer to this clock and so are declared after it.
    ManualTimeStamps clock{1000000};
    StopWatchPool watches{100, 0, clock};
    quornettest::FakePeerApi peerApi;
    ENetPeer peer = quornettest::makePeer(19001);
    TransmissionManager manager{&peerApi};
};

TEST_F(TransmissionManagerTest, SendsByPriorityThenBySignedTransmissionId)
{
    struct Case {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> added;  // priority, id
        std::vector<std::uint32_t> sent;
    };
    // The lower priority number goes first: 10 before 128, then 7 before 9. In the last case
    // 0x80000000 is the smallest signed value, so it precedes 0 and 0x7FFFFFFF; an unsigned
    // comparison would put it last.
    const Case cases[] = {
        {{{128, 7}, {10, 8}, {128, 9}}, {8, 7, 9}},
        {{{5, 3}, {5, 1}, {5, 2}}, {1, 2, 3}},
        {{{128, 0}, {128, 0x80000000u}, {128, 0x7FFFFFFFu}}, {0x80000000u, 0, 0x7FFFFFFFu}},
    };
    for (const Case& c : cases) {
        peerApi.sends.clear();
        for (const auto& [priority, id] : c.added) {
            manager.add(command(priority, id));
        }
        manager.process();
        EXPECT_EQ(sentIds(), c.sent);
        // A sent command has left the manager, so the second pass adds nothing.
        manager.process();
        EXPECT_EQ(sentIds(), c.sent) << "sent twice";
    }
    EXPECT_EQ(peerApi.sends[0].peer, &peer);
    EXPECT_EQ(peerApi.sends[0].channel, 2);
}

TEST_F(TransmissionManagerTest, DropsExpiredAndCancelledCommands)
{
    ENetPeer other = quornettest::makePeer(19002);
    TransmissionCommandPtr expiring = command(1, 1, 10);
    // Kept apart from the command so that the reference count can still be read once the command
    // is gone.
    PacketPtr expiringPacket = expiring->packet;
    manager.add(expiring);
    manager.add(command(1, 2, 1000, &other));
    manager.add(command(1, 3, 1000));
    // Exactly the time-out of the first command: with no time left it already counts as expired.
    // The second goes by the cancel of its ENet peer, and the third has 990 ms left.
    clock.advanceMs(10);
    manager.cancel(&other);
    manager.process();
    EXPECT_EQ(sentIds(), (std::vector<std::uint32_t>{3}));
    expiring.reset();
    // The expired packet was not handed over: it is still its Packet's.
    EXPECT_EQ(expiringPacket->getRefCount(), 1);

    manager.cancel(&peer);  // after the send: no effect
    manager.process();
    EXPECT_EQ(sentIds(), (std::vector<std::uint32_t>{3}));
}

TEST_F(TransmissionManagerTest, ARefusedSendLeavesThePacketToItsOwner)
{
    // Every send of this test is refused.
    peerApi.result = -1;
    TransmissionCommandPtr refused = command(1, 4);
    manager.add(refused);
    manager.process();
    EXPECT_EQ(sentIds(), (std::vector<std::uint32_t>{4}));
    // A refused command is finished and not kept for another try.
    EXPECT_FALSE(refused->active);
    // Destroying the last reference frees the ENet packet (the sanitizer
    // build finds a leak or a double free otherwise).
    refused.reset();
    // The command no longer exists here, so this pass must not reach for it.
    manager.process();
}

// A channel that only knows its ENet peer.
class PeerOnlyChannel : public IInternalChannel {
public:
    // Fixed answers fill the interface; the test below depends on getPeer alone.
    ChannelId getId() const override { return CHANNEL_2; }
    std::uint32_t getFlags() const override { return 0; }
    std::uint32_t getPriority() const override { return 0; }
    std::uint32_t send(const PacketPtr&, std::uint32_t) override { return 0; }
    void setFlags(std::uint32_t) override {}
    void setPriority(std::uint32_t) override {}
    void setPeer(ENetPeer* enetPeer) override { attached = enetPeer; }
    void clearPeer() override { attached = nullptr; }
    ENetPeer* getPeer() const override { return attached; }
    ENetPeer* attached = nullptr;
};

TEST_F(TransmissionManagerTest, ASendPostedBeforeItsChannelLostThePeerIsDropped)
{
    PeerOnlyChannel channel;
    ENetPeer other = quornettest::makePeer(19002);
    // Each command carries both the ENet peer of the time it was posted and the channel, so the
    // two can be compared when it is sent. The clock stands still, so the 100 ms cannot be the
    // reason for a drop.
    auto onChannel = [&](std::uint32_t id) {
        return TransmissionCommandPtr(
            new TransmissionCommand(PacketPtr(new Packet(id, 0)), id, &peer, 2, 1, watches.create(100), &channel));
    };
    channel.setPeer(&peer);
    manager.add(onChannel(1));
    manager.process();
    // Detached, or attached to another ENet peer since: not sent.
    manager.add(onChannel(2));
    // The change comes after the add, which shows that the channel is asked during the pass and
    // not when the command is queued.
    channel.clearPeer();
    manager.process();
    manager.add(onChannel(3));
    channel.setPeer(&other);
    manager.process();
    EXPECT_EQ(sentIds(), (std::vector<std::uint32_t>{1}));
}

TEST_F(TransmissionManagerTest, NeedsThePeerOperations)
{
    EXPECT_THROW(TransmissionManager(nullptr), zel::assert::AssertNotNullFailure);
}

} // namespace

// Processes that die on the bus: the others go on, and what the dead left
// behind is recovered.
#include "BusFixture.h"

namespace trevo::test {
namespace {

using RecoveryTest = BusFixture;

int countOf(PeerProcess& peer, int handle)
{
    std::string line = peer.ask("count " + std::to_string(handle), "count");
    return line.empty() ? -1 : std::stoi(line.substr(6));
}

TEST_F(RecoveryTest, KilledReceiverDoesNotStopTheOthersAndIsRemoved)
{
    PeerProcess a, b, c;
    ASSERT_TRUE(a.ready() && b.ready() && c.ready());
    std::string name = net("kill");
    int ha = a.join(name);
    b.join(name);
    int hc = c.join(name, "quiet");
    int slot = slotOf(name);
    EXPECT_EQ(clients(slot), 3);
    b.kill();

    // More frames than the dead receiver's queue holds, in two steps so that
    // the live receiver keeps up.
    const int first = TREVO_QUEUE_FRAMES - 24;
    EXPECT_EQ(a.ask("burst " + std::to_string(ha) + " 5 " + std::to_string(first), "sent"), "sent 0");
    EXPECT_TRUE(eventually([&] { return countOf(c, hc) == first; }));
    EXPECT_EQ(a.ask("burst " + std::to_string(ha) + " 5 200", "sent"), "sent 0");
    EXPECT_TRUE(eventually([&] { return countOf(c, hc) == first + 200; }));

    EXPECT_TRUE(eventually([&] {
        a.ask("burst " + std::to_string(ha) + " 6 1", "sent");
        return clients(slot) == 2;
    }));
    EXPECT_TRUE(eventually([&] { return pending(slot) == 0; }));
    EXPECT_EQ(c.ask("drops " + std::to_string(hc), "drops"), "drops 0");
}

TEST_F(RecoveryTest, RestartAfterACrashConnectsAndDropsTheDeadEntry)
{
    std::string name = net("restart");
    {
        PeerProcess crashed;
        ASSERT_TRUE(crashed.ready());
        ASSERT_NE(crashed.join(name), 0xFFFF);
        crashed.kill();
    }
    PeerProcess restarted, other;
    ASSERT_TRUE(restarted.ready() && other.ready());
    int hr = restarted.join(name);
    ASSERT_NE(hr, 0xFFFF);
    EXPECT_EQ(clients(slotOf(name)), 1);
    int ho = other.join(name);
    EXPECT_EQ(other.send(ho, 0x55, "55"), "sent 0");
    EXPECT_EQ(restarted.waitFor("rx "), rxLine(hr, 0x55, "55"));
}

TEST_F(RecoveryTest, NetsOfACrashedProcessAreFreedAtTheNextConnect)
{
    {
        PeerProcess crashed;
        ASSERT_TRUE(crashed.ready());
        for (int i = 0; i < TREVO_MAX_NETS; ++i) {
            ASSERT_NE(crashed.join("full" + std::to_string(i)), 0xFFFF) << i;
        }
        EXPECT_EQ(crashed.join("one-more"), 0xFFFF);
        crashed.kill();
    }
    TrevoHandle handle = TrevoConnect("one-more");
    EXPECT_NE(handle, TREVO_FAILURE);
    EXPECT_EQ(slotName(0), "one-more");
    for (int slot = 1; slot < TREVO_MAX_NETS; ++slot) {
        EXPECT_EQ(slotName(slot), "") << slot;
        EXPECT_EQ(clients(slot), -1) << slot;
    }
    TrevoDisconnect(handle);
}

TEST_F(RecoveryTest, ProcessThatDiedHoldingTheConnectMutexDoesNotBlockConnects)
{
    PeerProcess holder;
    ASSERT_TRUE(holder.ready());
    holder.tell("lock-connect");
    ASSERT_EQ(holder.waitFor("locked"), "locked");
    holder.kill();
    PeerProcess a;
    ASSERT_TRUE(a.ready());
    EXPECT_NE(a.join(net("after")), 0xFFFF);
}

TEST_F(RecoveryTest, ProcessThatDiedHoldingTheNetMutexDoesNotStopTheNet)
{
    PeerProcess a, b, holder;
    ASSERT_TRUE(a.ready() && b.ready() && holder.ready());
    std::string name = net("held");
    int ha = a.join(name);
    int hb = b.join(name);
    holder.tell("lock-net " + std::to_string(slotOf(name)));
    ASSERT_EQ(holder.waitFor("locked"), "locked");
    holder.kill();
    EXPECT_EQ(a.send(ha, 0x66, "66"), "sent 0");
    EXPECT_EQ(b.waitFor("rx "), rxLine(hb, 0x66, "66"));
    EXPECT_EQ(clients(slotOf(name)), 2);
}

TEST_F(RecoveryTest, SendGivesUpOnANetMutexThatALiveProcessKeeps)
{
    PeerProcess a, b, holder;
    ASSERT_TRUE(a.ready() && b.ready() && holder.ready());
    std::string name = net("kept");
    int ha = a.join(name);
    int hb = b.join(name);
    holder.tell("lock-net " + std::to_string(slotOf(name)));
    ASSERT_EQ(holder.waitFor("locked"), "locked");

    EXPECT_EQ(a.send(ha, 0x77, "77"), "sent 65535");
    EXPECT_EQ(a.waitFor("error "), "error 2");
    holder.kill();
    EXPECT_EQ(a.send(ha, 0x78, "78"), "sent 0");
    EXPECT_EQ(b.waitFor("rx "), rxLine(hb, 0x78, "78"));
}

}  // namespace
}  // namespace trevo::test

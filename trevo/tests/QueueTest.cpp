// A slow receiver holds up nobody: its queue drops frames for it alone.
#include "BusFixture.h"

namespace trevo::test {
namespace {

using QueueTest = BusFixture;

TEST_F(QueueTest, BlockedCallbackDropsOnlyItsOwnFramesAndNeverStallsTheSender)
{
    BusPeer a, slow, c;
    ASSERT_TRUE(a.ready() && slow.ready() && c.ready());
    std::string name = net("slow");
    int ha = a.join(name);
    int hs = slow.join(name, "hold");
    int hc = c.join(name, "quiet");

    EXPECT_EQ(a.send(ha, 0x1, "01"), "sent 0");
    EXPECT_EQ(slow.waitFor("rx "), rxLine(hs, 0x1, "01"));  // now held in its callback

    // One queue and fifty frames more, in two steps so that the quick
    // receiver keeps up.
    const int extra = 50;
    const int first = TREVO_QUEUE_FRAMES - 24;
    const int second = 24 + extra;
    auto countIs = [&](int expected) {
        return eventually([&] { return c.ask("count " + std::to_string(hc), "count") == "count " + std::to_string(expected); });
    };
    EXPECT_EQ(a.ask("burst " + std::to_string(ha) + " 2 " + std::to_string(first), "sent"), "sent 0");
    EXPECT_TRUE(countIs(1 + first));
    EXPECT_EQ(a.ask("burst " + std::to_string(ha) + " 2 " + std::to_string(second), "sent"), "sent 0");
    EXPECT_TRUE(countIs(1 + first + second));
    EXPECT_EQ(slow.ask("drops " + std::to_string(hs), "drops"), "drops " + std::to_string(extra));
    EXPECT_EQ(c.ask("drops " + std::to_string(hc), "drops"), "drops 0");

    // Let go: the slow receiver gets the frames its queue kept, in order.
    slow.tell("release");
    EXPECT_EQ(slow.waitFor("released"), "released");
    EXPECT_EQ(slow.waitFor("rx "), rxLine(hs, 0x2, "00000000"));
    EXPECT_FALSE(slow.waitFor("rx " + std::to_string(hs) + " 2 4 17000000").empty());  // 23 of the second
    EXPECT_TRUE(eventually([&] { return pending(slotOf(name)) == 0; }));
}

TEST_F(QueueTest, DisconnectWithFramesPendingCorrectsThePendingCount)
{
    BusPeer a, slow;
    ASSERT_TRUE(a.ready() && slow.ready());
    std::string name = net("pend");
    int ha = a.join(name);
    int hs = slow.join(name, "hold");
    int slot = slotOf(name);
    EXPECT_EQ(a.send(ha, 0x1, "01"), "sent 0");
    EXPECT_EQ(slow.waitFor("rx "), rxLine(hs, 0x1, "01"));
    EXPECT_EQ(a.ask("burst " + std::to_string(ha) + " 2 10", "sent"), "sent 0");
    EXPECT_EQ(pending(slot), 11) << "the frame in the held callback counts until the callback returns";

    // The callback is still held: disconnect waits a bounded time for it and
    // takes the connection and its frames off the net.
    EXPECT_EQ(slow.ask("disconnect " + std::to_string(hs), "disconnected"), "disconnected 0");
    EXPECT_EQ(pending(slot), 0);
    EXPECT_EQ(clients(slot), 1);
    EXPECT_EQ(a.ask("burst " + std::to_string(ha) + " 3 10", "sent"), "sent 0");
    EXPECT_EQ(pending(slot), 0);

    // Released, the old callback returns and no further one is made.
    slow.tell("release");
    EXPECT_EQ(slow.waitFor("released"), "released");
    slow.ask("drops 1", "drops");
    EXPECT_FALSE(slow.seen("rx "));
}

}  // namespace
}  // namespace trevo::test

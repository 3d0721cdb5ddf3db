// Frames between real processes on one bus.
#include "BusFixture.h"

namespace trevo::test {
namespace {

using CrossProcessTest = BusFixture;

TEST_F(CrossProcessTest, FrameReachesEveryOtherConnectionOfItsNetOnly)
{
    BusPeer a, b, c;
    ASSERT_TRUE(a.ready() && b.ready() && c.ready());
    std::string shared = net("can/0-");  // a '/' in a net name is just a character
    int ha = a.join(shared);
    int hb = b.join(shared);
    int hc = c.join(net("other"));
    ASSERT_NE(ha, 0xFFFF);
    ASSERT_NE(hb, 0xFFFF);
    ASSERT_NE(hc, 0xFFFF);

    // The answer ends in the result of the send, and 0 is success.
    EXPECT_EQ(a.send(ha, 0x181, "0102030405060708"), "sent 0");
    EXPECT_EQ(b.waitFor("rx "), rxLine(hb, 0x181, "0102030405060708"));

    // Markers sent afterwards arrive behind anything that was queued before:
    // the sender and the other net got nothing.
    EXPECT_EQ(b.send(hb, 0x7, "aa"), "sent 0");
    EXPECT_EQ(a.waitFor("rx "), rxLine(ha, 0x7, "aa"));
    // A connection does not receive its own frames, so a second one on the other net has to send
    // the marker that hc receives. Had 0x181 leaked to that net, its line would come before the
    // marker's and fail the comparison.
    int hc2 = c.join(net("other"));
    ASSERT_NE(hc2, 0xFFFF);
    EXPECT_EQ(c.send(hc2, 0x8, "-"), "sent 0");
    EXPECT_EQ(c.waitFor("rx "), rxLine(hc, 0x8, "-"));
}

TEST_F(CrossProcessTest, FramesArriveIntactAndInOrderAtEveryReceiver)
{
    BusPeer a, b, c;
    ASSERT_TRUE(a.ready() && b.ready() && c.ready());
    std::string name = net("order");
    int ha = a.join(name);
    int hb = b.join(name);
    int hc = c.join(name);
    // The cases cover eight and ten data bytes, none and one, with identifiers from 0 up to the
    // largest 29-bit number.
    const std::vector<std::pair<unsigned, std::string>> frames = {
        {0x181, "0102030405060708"}, {0x1FFFFFFF, "00112233445566778899"}, {0x0, "-"}, {0x701, "05"}};
    for (const auto& [id, bytes] : frames) {
        EXPECT_EQ(a.send(ha, id, bytes), "sent 0");
    }
    // Reading starts after the last send, so the frames may have to queue. Each waitFor() is
    // expected to give the next line of that peer, which checks order as well as content.
    for (const auto& [id, bytes] : frames) {
        EXPECT_EQ(b.waitFor("rx "), rxLine(hb, id, bytes));
        EXPECT_EQ(c.waitFor("rx "), rxLine(hc, id, bytes));
    }
}

TEST_F(CrossProcessTest, ReceiveCallbackMaySendOnItsOwnNet)
{
    BusPeer a, b;
    ASSERT_TRUE(a.ready() && b.ready());
    std::string name = net("echo");
    int ha = a.join(name);
    // In echo mode the peer answers from its receive callback with the identifier raised by one
    // and the same bytes: 0x200 comes back as 0x201.
    int hb = b.join(name, "echo");
    EXPECT_EQ(a.send(ha, 0x200, "0a0b"), "sent 0");
    EXPECT_EQ(b.waitFor("rx "), rxLine(hb, 0x200, "0a0b"));
    EXPECT_EQ(a.waitFor("rx "), rxLine(ha, 0x201, "0a0b"));
}

TEST_F(CrossProcessTest, TwoConnectionsOfOneProcessOnOneNetAreSeparateReceivers)
{
    BusPeer a, b;
    ASSERT_TRUE(a.ready() && b.ready());
    std::string name = net("twice");
    int h1 = a.join(name);
    int h2 = a.join(name);
    int hb = b.join(name);
    ASSERT_NE(h1, h2);
    EXPECT_EQ(a.send(h1, 0x10, "01"), "sent 0");
    // The line carries h2, not h1: the sending connection is left out, but not the other
    // connection of the same process.
    EXPECT_EQ(a.waitFor("rx "), rxLine(h2, 0x10, "01"));
    EXPECT_EQ(b.waitFor("rx "), rxLine(hb, 0x10, "01"));
    // Connections are counted, not processes: two of a and one of b make 3.
    EXPECT_EQ(clients(slotOf(name)), 3);
}

TEST_F(CrossProcessTest, DisconnectRemovesOnlyItsOwnConnection)
{
    BusPeer a, b, c;
    ASSERT_TRUE(a.ready() && b.ready() && c.ready());
    std::string name = net("leave");
    int ha = a.join(name);
    int hb = b.join(name);
    int hc = c.join(name);
    // Looked up once and kept, because the net stays in its slot while connections remain on it.
    int slot = slotOf(name);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(clients(slot), 3);
    EXPECT_EQ(b.ask("disconnect " + std::to_string(hb), "disconnected"), "disconnected 0");
    EXPECT_EQ(clients(slot), 2);

    // The connection that left was the second of three. Sending both ways between the first and
    // the third shows that taking out the middle one disturbed neither its predecessor nor its
    // successor.
    EXPECT_EQ(a.send(ha, 0x11, "11"), "sent 0");
    EXPECT_EQ(c.waitFor("rx "), rxLine(hc, 0x11, "11"));
    EXPECT_EQ(c.send(hc, 0x12, "12"), "sent 0");
    EXPECT_EQ(a.waitFor("rx "), rxLine(ha, 0x12, "12"));
    // Waiting for an answer first lets the lines b printed before it come in; without that, a late
    // "rx" line could be missed by the check below.
    b.ask("drops " + std::to_string(hb), "drops");
    EXPECT_FALSE(b.seen("rx "));
}

}  // namespace
}  // namespace trevo::test

// A net whose shared block another process has written nonsense into: no
// count or index out of range is ever used, the net is left in use, and it
// works again once its block is sound.
#include "BusFixture.h"

namespace trevo::test {
namespace {

using DamagedBlockTest = BusFixture;

// Entry 0 of a net is its first connection, entry 1 its second.
struct Damage {
    const char* what;
    void (*apply)(NetBlockLayout& block);
};

const Damage kDamages[] = {
    {"far too many connections", [](NetBlockLayout& b) { b.clients = 1000; }},
    {"one connection more than a net has", [](NetBlockLayout& b) { b.clients = TREVO_MAX_CONNECTIONS + 1; }},
    {"a negative number of connections", [](NetBlockLayout& b) { b.clients = -1; }},
    {"a queue index far outside", [](NetBlockLayout& b) { b.queueOf[1] = 100000; }},
    {"a negative queue index", [](NetBlockLayout& b) { b.queueOf[1] = -1; }},
};

// What the damages overwrite, to make the block sound again.
struct Entries {
    std::int32_t clients;
    std::int32_t secondQueue;

    explicit Entries(const NetBlockLayout& b) : clients(b.clients), secondQueue(b.queueOf[1]) {}
    void restore(NetBlockLayout& b) const
    {
        b.clients = clients;
        b.queueOf[1] = secondQueue;
    }
};

TEST_F(DamagedBlockTest, SendRefusesADamagedNetAndCleanUpsLeaveItInUse)
{
    int serial = 0;
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        const std::string name = "damaged" + std::to_string(++serial);
        TrevoHandle sender = TrevoConnect(name.c_str());
        TrevoHandle receiver = TrevoConnect(name.c_str());
        FrameSink sink;
        int32_t ok = 0;
        TrevoInit(receiver, 125, 255, 255, FrameSink::receive, &sink, nullptr, &ok);
        const int slot = slotOf(name);
        NetBlockLayout* block = mapBlock(slot);
        ASSERT_NE(block, nullptr);
        const Entries sound(*block);

        damage.apply(*block);
        TrevoFrame lost = makeFrame(0x100, {1});
        EXPECT_EQ(TrevoSend(sender, &lost), TREVO_FAILURE);
        // A connect elsewhere cleans up the ended connections of every net.
        TrevoHandle other = TrevoConnect("elsewhere");
        EXPECT_NE(other, TREVO_FAILURE);
        EXPECT_EQ(slotName(slot), name);
        EXPECT_EQ(TrevoDisconnect(other), 0);

        sound.restore(*block);
        TrevoFrame after = makeFrame(0x101, {2});
        EXPECT_EQ(TrevoSend(sender, &after), 0);
        ASSERT_TRUE(sink.waitForCount(1));
        EXPECT_EQ(sink.frames()[0].id, 0x101U);
        EXPECT_EQ(clients(slot), 2);
        EXPECT_TRUE(eventually([&] { return pending(slot) == 0; }));
        EXPECT_EQ(TrevoDisconnect(receiver), 0);
        EXPECT_EQ(TrevoDisconnect(sender), 0);
    }
}

TEST_F(DamagedBlockTest, DisconnectFromADamagedNetFailsAndTheConnectionGoesOnceTheNetIsSound)
{
    int serial = 0;
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        const std::string name = "damaged" + std::to_string(++serial);
        TrevoHandle first = TrevoConnect(name.c_str());
        TrevoHandle second = TrevoConnect(name.c_str());
        const int slot = slotOf(name);
        NetBlockLayout* block = mapBlock(slot);
        ASSERT_NE(block, nullptr);
        const Entries sound(*block);

        damage.apply(*block);
        EXPECT_EQ(TrevoDisconnect(second), TREVO_FAILURE);
        int32_t ok = 7;
        TrevoInit(second, 125, 255, 255, nullptr, nullptr, nullptr, &ok);
        EXPECT_EQ(ok, 0) << "the handle is gone";

        sound.restore(*block);
        EXPECT_EQ(clients(slot), 2);
        TrevoHandle other = TrevoConnect("elsewhere");
        EXPECT_EQ(clients(slot), 1) << "the clean-up takes the connection left behind off the net";
        EXPECT_EQ(TrevoDisconnect(other), 0);
        EXPECT_EQ(TrevoDisconnect(first), 0);
        EXPECT_EQ(slotName(slot), "");
    }
}

}  // namespace
}  // namespace trevo::test

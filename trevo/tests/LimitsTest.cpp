// The limits of the shared layouts and the failure values, in one process.
#include "BusFixture.h"
#include "RobustMutex.h"

#include <cstring>

namespace trevo::test {
namespace {

using LimitsTest = BusFixture;

// Tries the lengths on both sides of the limit: TREVO_MAX_NAME_LENGTH characters are accepted and
// one more is refused, as are an empty name and null.
TEST_F(LimitsTest, NetNamesMustFitTheirSlot)
{
    struct Case {
        const char* name;
        bool accepted;
    };
    const std::string longest(TREVO_MAX_NAME_LENGTH, 'n');
    const std::string tooLong(TREVO_MAX_NAME_LENGTH + 1, 'x');
    const std::string farTooLong(300, 'y');
    // The cases hold bare pointers into the strings above, which therefore have to outlive the
    // array.
    const Case cases[] = {{longest.c_str(), true}, {tooLong.c_str(), false}, {farTooLong.c_str(), false},
                          {"", false},             {nullptr, false},         {"a", true}};
    for (const Case& c : cases) {
        TrevoHandle handle = TrevoConnect(c.name);
        // The null case needs a text of its own, since a null character pointer must not be
        // streamed.
        EXPECT_EQ(handle != TREVO_FAILURE, c.accepted) << (c.name ? c.name : "(null)");
        if (handle != TREVO_FAILURE) {
            // Ends the connection at once, so that no case depends on what an earlier one left on
            // the bus.
            EXPECT_EQ(TrevoDisconnect(handle), 0);
        }
    }
}

TEST_F(LimitsTest, LongestNameFillsItsSlotWithoutTouchingTheNext)
{
    const std::string first(TREVO_MAX_NAME_LENGTH, 'f');
    TrevoHandle a = TrevoConnect(first.c_str());
    TrevoHandle b = TrevoConnect("second");
    ASSERT_NE(a, TREVO_FAILURE);
    ASSERT_NE(b, TREVO_FAILURE);
    // The namespace is new, so the two nets take slots 0 and 1 in the order of their connects. A
    // name written past its slot would spoil one of the two comparisons.
    EXPECT_EQ(slotName(0), first);
    EXPECT_EQ(slotName(1), "second");
    TrevoDisconnect(a);
    TrevoDisconnect(b);
}

TEST_F(LimitsTest, TwentyFirstNetIsRefusedUntilASlotIsFreed)
{
    std::vector<TrevoHandle> handles;
    // Each net has a name of its own, so each connect takes another slot, and net i ends up in
    // slot i.
    for (int i = 0; i < TREVO_MAX_NETS; ++i) {
        handles.push_back(TrevoConnect(("net" + std::to_string(i)).c_str()));
        ASSERT_NE(handles.back(), TREVO_FAILURE) << i;
    }
    EXPECT_EQ(TrevoConnect("one-too-many"), TREVO_FAILURE);

    // The net in slot 7 has a single connection, so this disconnect frees the slot. The name
    // refused before must then be accepted and land in the same place.
    EXPECT_EQ(TrevoDisconnect(handles[7]), 0);
    EXPECT_EQ(slotName(7), "");
    TrevoHandle late = TrevoConnect("one-too-many");
    EXPECT_NE(late, TREVO_FAILURE);
    EXPECT_EQ(slotName(7), "one-too-many");
    // Replaces the ended handle, so that the loop below disconnects each live connection exactly
    // once.
    handles[7] = late;
    for (TrevoHandle handle : handles) {
        EXPECT_EQ(TrevoDisconnect(handle), 0);
    }
}

TEST_F(LimitsTest, TwentyFirstConnectionOfANetIsRefused)
{
    std::vector<TrevoHandle> handles;
    // The same name each time: one net is filled with connections, and just one slot of the table
    // is used.
    for (int i = 0; i < TREVO_MAX_CONNECTIONS; ++i) {
        handles.push_back(TrevoConnect("crowded"));
        ASSERT_NE(handles.back(), TREVO_FAILURE) << i;
    }
    EXPECT_EQ(TrevoConnect("crowded"), TREVO_FAILURE);
    // The refused connect must not have raised the count.
    EXPECT_EQ(clients(slotOf("crowded")), TREVO_MAX_CONNECTIONS);

    EXPECT_EQ(TrevoDisconnect(handles.back()), 0);
    // Ending one connection makes room for exactly one new one, which takes its place in the list
    // for the clean-up.
    handles.back() = TrevoConnect("crowded");
    EXPECT_NE(handles.back(), TREVO_FAILURE);
    for (TrevoHandle handle : handles) {
        EXPECT_EQ(TrevoDisconnect(handle), 0);
    }
}

TEST_F(LimitsTest, FrameLongerThanTheDataAreaIsRefusedAndNotDelivered)
{
    TrevoHandle sender = TrevoConnect("limits");
    TrevoHandle receiver = TrevoConnect("limits");
    FrameSink sink;
    int32_t ok = 0;
    TrevoInit(receiver, 125, 255, 255, FrameSink::receive, &sink, nullptr, &ok);
    ASSERT_EQ(ok, 1);

    TrevoFrame tooLong = makeFrame(0x300, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Only the length field is raised; the data stays as it was. One above the limit and the
    // largest 16-bit value are both tried.
    tooLong.length = TREVO_MAX_DATA + 1;
    EXPECT_EQ(TrevoSend(sender, &tooLong), TREVO_FAILURE);
    tooLong.length = 0xFFFF;
    EXPECT_EQ(TrevoSend(sender, &tooLong), TREVO_FAILURE);
    EXPECT_EQ(TrevoSend(sender, nullptr), TREVO_FAILURE);

    TrevoFrame full = makeFrame(0x301, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(TrevoSend(sender, &full), 0);
    // Frames arrive in the order they were sent, so a refused frame that had been queued after all
    // would come before this one and show up in the copy.
    ASSERT_TRUE(sink.waitForCount(1));
    std::vector<TrevoFrame> got = sink.frames();
    ASSERT_EQ(got.size(), 1U);
    EXPECT_EQ(got[0].id, 0x301U);
    EXPECT_EQ(got[0].length, TREVO_MAX_DATA);
    EXPECT_EQ(std::memcmp(got[0].data, full.data, TREVO_MAX_DATA), 0);
    TrevoDisconnect(sender);
    TrevoDisconnect(receiver);
}

TEST_F(LimitsTest, FrameInAQueueLongerThanTheDataAreaIsDroppedAndCounted)
{
    TrevoHandle sender = TrevoConnect("queued");
    TrevoHandle receiver = TrevoConnect("queued");
    int slot = slotOf("queued");
    NetBlockLayout* block = mapBlock(slot);
    ASSERT_NE(block, nullptr);
    // Put into the receiver's queue as a process that does not check the
    // length would; each frame's identifier is its length.
    const std::uint16_t lengths[] = {0, TREVO_MAX_DATA, TREVO_MAX_DATA + 1, 16, 0xFFFF};
    {
        // The queue is written directly, so the net's own mutex has to be held as long as the
        // frames go in. It is shared with the library, hence the time limit and the check that it
        // was obtained.
        RobustLock lock(&block->mutex, std::chrono::seconds(2));
        ASSERT_TRUE(lock.held());
        // queueOf gives the queue's index for a connection, and entry 1 is the second connection,
        // here the receiver.
        ReceiveQueue& queue = block->queues[block->queueOf[1]];
        for (std::uint16_t length : lengths) {
            TrevoFrame frame = makeFrame(length, {});
            frame.length = length;
            std::uint32_t head = __atomic_load_n(&queue.head, __ATOMIC_SEQ_CST);
            // The head counts on without wrapping to the queue's size; the remainder gives the
            // place. The frame is stored before the head is raised, so that a reader never finds a
            // head that covers an unwritten place.
            queue.frames[head % TREVO_QUEUE_FRAMES] = frame;
            __atomic_store_n(&queue.head, head + 1, __ATOMIC_SEQ_CST);
            // Each frame put in has to be counted here too, because the receiver's side brings the
            // count back to 0 as it empties the queue.
            __atomic_fetch_add(&block->pending, 1, __ATOMIC_SEQ_CST);
        }
    }
    // Queued behind the five others, so it only arrives if the bad lengths do not stop the
    // receiver.
    TrevoFrame last = makeFrame(0x3FF, {1, 2, 3});
    EXPECT_EQ(TrevoSend(sender, &last), 0);

    FrameSink sink;
    int32_t ok = 0;
    TrevoInit(receiver, 125, 255, 255, FrameSink::receive, &sink, nullptr, &ok);
    // Of the six frames, those with lengths 0 and TREVO_MAX_DATA and the last one are delivered.
    // The other three, TREVO_MAX_DATA + 1, 16 and 0xFFFF, make up the drop count.
    ASSERT_TRUE(sink.waitForCount(3));
    std::vector<TrevoFrame> got = sink.frames();
    ASSERT_EQ(got.size(), 3U);
    EXPECT_EQ(got[0].id, 0U);
    EXPECT_EQ(got[1].id, static_cast<std::uint32_t>(TREVO_MAX_DATA));
    EXPECT_EQ(got[2].id, 0x3FFU);
    EXPECT_EQ(TrevoGetDropCount(receiver), 3U);
    // Dropped frames must leave the pending count as well, or it would stay at 3.
    EXPECT_TRUE(eventually([&] { return pending(slot) == 0; }));
    TrevoDisconnect(sender);
    TrevoDisconnect(receiver);
}

TEST_F(LimitsTest, UnknownHandlesAreRefused)
{
    TrevoHandle known = TrevoConnect("known");
    ASSERT_NE(known, TREVO_FAILURE);
    TrevoFrame frame = makeFrame(0x1, {1});
    // The last value equals the known handle in its lower 16 bits, so a look-up that cut the
    // handle down to 16 bits would wrongly find it. The one before it is the known handle's direct
    // neighbour.
    for (TrevoHandle unknown : {0, -1, TREVO_FAILURE, known + 1, 0x10000 + known}) {
        // Starts at a value that TrevoInit never stores, so that the 0 below shows it was written.
        int32_t ok = 7;
        TrevoInit(unknown, 125, 255, 255, FrameSink::receive, &frame, nullptr, &ok);
        EXPECT_EQ(ok, 0) << unknown;
        EXPECT_EQ(TrevoGetClientData(unknown), nullptr) << unknown;
        EXPECT_EQ(TrevoSend(unknown, &frame), TREVO_FAILURE) << unknown;
        EXPECT_EQ(TrevoDisconnect(unknown), TREVO_FAILURE) << unknown;
    }
    EXPECT_EQ(TrevoDisconnect(known), 0);
    // A handle is unknown again as soon as its connection has ended.
    EXPECT_EQ(TrevoDisconnect(known), TREVO_FAILURE);
}

TEST_F(LimitsTest, ClientDataIsGivenBackAsItWasGiven)
{
    TrevoHandle handle = TrevoConnect("data");
    int owner = 0;
    int32_t ok = 0;
    // Before TrevoInit a valid handle gives null, the same as an unknown one.
    EXPECT_EQ(TrevoGetClientData(handle), nullptr);
    // A null receive callback is accepted, and the client data is kept all the same.
    TrevoInit(handle, 0x2503, 255, 255, nullptr, &owner, nullptr, &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(TrevoGetClientData(handle), &owner);
    TrevoDisconnect(handle);
    EXPECT_EQ(TrevoGetClientData(handle), nullptr);
}

TEST_F(LimitsTest, LastDisconnectFreesTheNetAndItsBlock)
{
    TrevoHandle a = TrevoConnect("transient");
    TrevoHandle b = TrevoConnect("transient");
    int slot = slotOf("transient");
    ASSERT_GE(slot, 0);
    EXPECT_EQ(clients(slot), 2);
    TrevoDisconnect(a);
    EXPECT_EQ(clients(slot), 1);
    // The name stays in its slot while one connection is left.
    EXPECT_EQ(slotName(slot), "transient");
    TrevoDisconnect(b);
    EXPECT_EQ(slotName(slot), "");
    // The value -1 means that the block can no longer be opened, which is more than a count of 0
    // would show.
    EXPECT_EQ(clients(slot), -1);
}

}  // namespace
}  // namespace trevo::test

// A slow receiver is waited for while it takes frames; a stalled one holds
// up the net once, and then its queue drops frames for it alone.
#include "BusFixture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <numeric>
#include <thread>

namespace trevo::test {
namespace {

using QueueTest = BusFixture;

using Clock = std::chrono::steady_clock;

std::uint32_t sequenceOf(const TrevoFrame& frame)
{
    std::uint32_t sequence = 0;
    std::memcpy(&sequence, frame.data, sizeof sequence);
    return sequence;
}

TrevoFrame numbered(std::uint32_t id, std::uint32_t sequence)
{
    TrevoFrame frame = makeFrame(id, {0, 0, 0, 0});
    std::memcpy(frame.data, &sequence, sizeof sequence);
    return frame;
}

// An in-process receiver that can be held in its callback and, once let
// go, takes one frame per pace.
class GatedSink {
public:
    static void receive(const TrevoFrame* frame, void* self)
    {
        auto* sink = static_cast<GatedSink*>(self);
        std::unique_lock<std::mutex> lock(sink->m_mutex);
        sink->m_frames.push_back(*frame);
        sink->m_waiting = !sink->m_open;
        sink->m_changed.notify_all();
        sink->m_changed.wait(lock, [sink] { return sink->m_open; });
        sink->m_waiting = false;
        const auto pace = sink->m_pace;
        lock.unlock();
        std::this_thread::sleep_for(pace);
    }
    bool waitUntilHeld()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_waiting; });
    }
    void open(std::chrono::microseconds pace)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_pace = pace;
        m_changed.notify_all();
    }
    std::vector<std::uint32_t> sequences() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::uint32_t> out;
        for (const TrevoFrame& frame : m_frames) {
            out.push_back(sequenceOf(frame));
        }
        return out;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<TrevoFrame> m_frames;
    bool m_open = false;
    bool m_waiting = false;
    std::chrono::microseconds m_pace{0};
};

// Held in its callback the receiver takes nothing: one send waits for it
// up to the stall limit, the later ones drop its frames at once. Let go,
// it takes again, slowly, and sends wait for it again: it loses nothing
// more, and gets its frames in the order they were sent.
TEST_F(QueueTest, AStalledReceiverCostsOneStallLimitAndIsWaitedForAgainOnceItTakes)
{
    BusPeer c;
    ASSERT_TRUE(c.ready());
    const std::string name = net("stall");
    TrevoHandle sender = TrevoConnect(name.c_str());
    TrevoHandle receiver = TrevoConnect(name.c_str());
    ASSERT_NE(sender, TREVO_FAILURE);
    ASSERT_NE(receiver, TREVO_FAILURE);
    GatedSink sink;
    int32_t ok = 0;
    TrevoInit(sender, 125, 255, 255, nullptr, nullptr, nullptr, &ok);
    TrevoInit(receiver, 125, 255, 255, GatedSink::receive, &sink, nullptr, &ok);
    const int hc = c.join(name, "quiet");

    std::uint32_t sequence = 0;
    auto sendFrames = [&](std::uint32_t count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            TrevoFrame frame = numbered(0x5, sequence++);
            ASSERT_EQ(TrevoSend(sender, &frame), 0) << sequence;
        }
    };
    sendFrames(1);
    ASSERT_TRUE(sink.waitUntilHeld());

    // A queue and 200 frames more: were each of the 200 waited for, they
    // would take 200 stall limits.
    const std::uint32_t extra = 200;
    const auto start = Clock::now();
    sendFrames(TREVO_QUEUE_FRAMES + extra);
    EXPECT_LT(Clock::now() - start, 10 * std::chrono::milliseconds(TREVO_STALL_LIMIT_MS));
    EXPECT_EQ(TrevoGetDropCount(receiver), extra);
    const std::string all = "count " + std::to_string(1 + TREVO_QUEUE_FRAMES + extra);
    EXPECT_TRUE(eventually([&] { return c.ask("count " + std::to_string(hc), "count") == all; }));
    EXPECT_EQ(c.ask("drops " + std::to_string(hc), "drops"), "drops 0");

    // Slow, but taking: once it has taken a frame again, the sender waits
    // for it at each full queue.
    sink.open(std::chrono::microseconds(20));
    ASSERT_TRUE(eventually([&] { return sink.sequences().size() > 1; }));
    const std::uint32_t more = 2 * TREVO_QUEUE_FRAMES;
    sendFrames(more);
    EXPECT_EQ(TrevoGetDropCount(receiver), extra);
    std::vector<std::uint32_t> expected;
    for (std::uint32_t s = 0; s <= TREVO_QUEUE_FRAMES; ++s) {
        expected.push_back(s);
    }
    for (std::uint32_t s = 1 + TREVO_QUEUE_FRAMES + extra; s < sequence; ++s) {
        expected.push_back(s);
    }
    EXPECT_TRUE(eventually([&] { return sink.sequences().size() >= expected.size(); }));
    EXPECT_EQ(sink.sequences(), expected);
    EXPECT_EQ(TrevoDisconnect(receiver), 0);
    EXPECT_EQ(TrevoDisconnect(sender), 0);
}

// Two receive callbacks that each send more than a queue into the other's
// queue, while the other is in its own callback: each, while it waits for
// room, keeps its own receiver taking frames, and so makes room for the
// other. Both finish, and each gets every frame of the other, in order.
TEST_F(QueueTest, CallbacksThatSendIntoEachOthersFullQueueBothFinishAndLoseNothing)
{
    struct Flooder {
        TrevoHandle handle = TREVO_FAILURE;
        std::mutex mutex;
        std::vector<std::uint32_t> received;
        std::atomic<bool> done{false};

        static void receive(const TrevoFrame* frame, void* self)
        {
            auto* flooder = static_cast<Flooder*>(self);
            if (frame->id == 0x30) {
                for (std::uint32_t s = 0; s < 2 * TREVO_QUEUE_FRAMES; ++s) {
                    TrevoFrame flood = numbered(0x31, s);
                    TrevoSend(flooder->handle, &flood);
                }
                flooder->done = true;
                return;
            }
            std::lock_guard<std::mutex> lock(flooder->mutex);
            flooder->received.push_back(sequenceOf(*frame));
        }
        std::size_t count()
        {
            std::lock_guard<std::mutex> lock(mutex);
            return received.size();
        }
    };
    const std::string name = net("mutual");
    TrevoHandle trigger = TrevoConnect(name.c_str());
    ASSERT_NE(trigger, TREVO_FAILURE);
    int32_t ok = 0;
    TrevoInit(trigger, 125, 255, 255, nullptr, nullptr, nullptr, &ok);
    Flooder flooders[2];
    for (Flooder& flooder : flooders) {
        flooder.handle = TrevoConnect(name.c_str());
        ASSERT_NE(flooder.handle, TREVO_FAILURE);
        TrevoInit(flooder.handle, 125, 255, 255, Flooder::receive, &flooder, nullptr, &ok);
    }
    TrevoFrame start = makeFrame(0x30, {});
    ASSERT_EQ(TrevoSend(trigger, &start), 0);

    for (Flooder& flooder : flooders) {
        ASSERT_TRUE(eventually([&] { return flooder.done.load(); }));
        EXPECT_TRUE(eventually([&] { return flooder.count() == 2 * TREVO_QUEUE_FRAMES; }));
        EXPECT_EQ(TrevoGetDropCount(flooder.handle), 0U);
        std::lock_guard<std::mutex> lock(flooder.mutex);
        std::vector<std::uint32_t> expected(2 * TREVO_QUEUE_FRAMES);
        std::iota(expected.begin(), expected.end(), 0U);
        EXPECT_EQ(flooder.received, expected);
    }
    for (Flooder& flooder : flooders) {
        EXPECT_EQ(TrevoDisconnect(flooder.handle), 0);
    }
    EXPECT_EQ(TrevoDisconnect(trigger), 0);
}

TEST_F(QueueTest, BlockedCallbackDropsOnlyItsOwnFramesAfterOneStallLimit)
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

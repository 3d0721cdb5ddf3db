/*
 * Checks the counter protocol by which one writer and several readers share a ring of buffers
 * without locks. The writer brackets each write with beginWrite(), which names the buffer to fill,
 * and endWrite(). A reader takes a snapshot, copies the newest buffer it names and then asks
 * isStillValid(), starting over if the writer has come round to that buffer. The manager hands out
 * just indexes; the buffers belong to the caller.
 */
#include "ZelBasic/NonBlockingWriteManager.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"

TEST(NonBlockingWriteManagerTest, WritesUseTheBuffersInTurn)
{
    NonBlockingWriteManager manager(4);
    EXPECT_EQ(manager.getWrapLimit(), 1073741816);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(manager.beginWrite(), i % 4);
        // The counter is odd while a write is open and even between writes, so one write moves it
        // on by 2.
        EXPECT_EQ(manager.snapshot() & 1, 1);
        manager.endWrite();
        EXPECT_EQ(manager.newestBuffer(manager.snapshot()), i % 4);
    }
}

TEST(NonBlockingWriteManagerTest, ReaderRetriesOnlyWhenTheWriterLappedIt)
{
    NonBlockingWriteManager manager(4);
    manager.beginWrite();
    manager.endWrite();
    const std::int32_t snapshot = manager.snapshot();
    EXPECT_EQ(manager.newestBuffer(snapshot), 0);
    for (int i = 0; i < 3; ++i) {
        manager.beginWrite();
        manager.endWrite();
        // With four buffers the next three writes go to buffers 1, 2 and 3 and leave the
        // snapshot's buffer 0 alone.
        EXPECT_TRUE(manager.isStillValid(snapshot)) << i;
    }
    // The fourth write returns to buffer 0. The snapshot must fail from beginWrite() on, since the
    // contents may already be changing.
    EXPECT_EQ(manager.beginWrite(), 0);
    EXPECT_FALSE(manager.isStillValid(snapshot));
    manager.endWrite();

    // A snapshot taken during a write names the buffer completed before it.
    const std::int32_t buffer = manager.beginWrite();
    const std::int32_t during = manager.snapshot();
    // Adding 3 modulo 4 steps back by one buffer without a negative operand: here the open write
    // is in buffer 1 and the snapshot names buffer 0.
    EXPECT_EQ(manager.newestBuffer(during), (buffer + 3) % 4);
    EXPECT_TRUE(manager.isStillValid(during));
    manager.endWrite();
}

TEST(NonBlockingWriteManagerTest, CounterWrapsAtTheLimit)
{
    const std::int32_t limit = 1073741816;
    // Starts two writes before the wrap: limit - 4 leads to buffer 2, limit - 2 to buffer 3, and
    // then the counter is 0 again. The limit is a multiple of 8, one round of four buffers, so the
    // order goes on with buffer 0.
    NonBlockingWriteManager manager(4, limit - 4);
    const std::int32_t beforeWrap = manager.snapshot();
    EXPECT_EQ(manager.beginWrite(), 2);
    manager.endWrite();
    EXPECT_EQ(manager.beginWrite(), 3);
    manager.endWrite();
    EXPECT_EQ(manager.snapshot(), 0);
    EXPECT_EQ(manager.newestBuffer(0), 3);
    // This snapshot names buffer 1. It has to survive the writes to 2, 3 and 0 although the
    // counter is now smaller than the snapshot, and it ends when buffer 1 is opened again.
    EXPECT_TRUE(manager.isStillValid(beforeWrap));
    EXPECT_EQ(manager.beginWrite(), 0);
    manager.endWrite();
    EXPECT_EQ(manager.newestBuffer(manager.snapshot()), 0);
    EXPECT_TRUE(manager.isStillValid(beforeWrap));
    manager.beginWrite();
    EXPECT_FALSE(manager.isStillValid(beforeWrap));
    manager.endWrite();
}

TEST(NonBlockingWriteManagerTest, MisuseIsReported)
{
    FailedChecks capture;
    NonBlockingWriteManager manager(4);
    manager.beginWrite();
    // Opening a second write without endWrite() in between is the misuse that gets reported.
    manager.beginWrite();
    ASSERT_EQ(capture.reports().size(), 1u);
    EXPECT_EQ(capture.reports()[0].line, 43);

    // Counts below 1 are raised to 1, 33 is reported but kept, and counts from 2^28 on are cut to
    // 2^28 - 1. A count of 1 is used as given, yet reported.
    const struct {
        std::int32_t count;
        std::int32_t line;
        std::int32_t used;
    } cases[] = {{1, 27, 1},
                 {0, 27, 1},
                 {-5, 27, 1},
                 {33, 31, 33},
                 // Counts the counter cannot hold two rounds of are cut.
                 {(1 << 28) - 1, 31, (1 << 28) - 1},
                 {1 << 28, 31, (1 << 28) - 1},
                 {1 << 29, 31, (1 << 28) - 1},
                 {(1 << 30) + 1, 31, (1 << 28) - 1},
                 {INT32_MAX, 31, (1 << 28) - 1}};
    for (const auto& c : cases) {
        capture.clear();
        NonBlockingWriteManager odd(c.count);
        ASSERT_EQ(capture.reports().size(), 1u) << c.count;
        EXPECT_EQ(capture.reports()[0].line, c.line);
        EXPECT_EQ(odd.getBufferCount(), c.used);
        // A round takes 2 counter steps for each buffer. The limit must hold at least two rounds
        // and be a whole number of them, or the buffer order would jump at the wrap.
        EXPECT_GE(odd.getWrapLimit(), 4 * static_cast<std::int64_t>(c.used)) << c.count;
        EXPECT_EQ(odd.getWrapLimit() % (2 * static_cast<std::int64_t>(c.used)), 0) << c.count;
        // Before any write the newest buffer is the last one of the round.
        EXPECT_EQ(odd.newestBuffer(odd.snapshot()), c.used - 1) << c.count;
        odd.beginWrite();
        odd.endWrite();
        EXPECT_EQ(odd.newestBuffer(odd.snapshot()), 0);
        EXPECT_TRUE(odd.isStillValid(odd.snapshot()));
    }
}

TEST(NonBlockingWriteManagerTest, ReadersNeverSeeAHalfWrittenValue)
{
    constexpr int kBuffers = 2;
    constexpr int kWords = 512;
    constexpr int kWrites = 20000;
    // Two buffers are the tightest ring that still spares the newest one during a write, so
    // readers are lapped often.
    NonBlockingWriteManager manager(kBuffers);
    // The words are atomic so that reading during a write is no data race. They are accessed
    // relaxed, which leaves the ordering between words and counter to the manager.
    std::array<std::array<std::atomic<int>, kWords>, kBuffers> buffers{};
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<int> backwards{0};

    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&] {
            int last = 0;
            while (!done.load()) {
                int copy[kWords];
                std::int32_t snapshot = 0;
                do {
                    snapshot = manager.snapshot();
                    const auto& buffer = buffers[static_cast<std::size_t>(manager.newestBuffer(snapshot))];
                    for (int w = 0; w < kWords; ++w) {
                        copy[w] = buffer[static_cast<std::size_t>(w)].load(std::memory_order_relaxed);
                    }
                } while (!manager.isStillValid(snapshot));
                for (int w = 1; w < kWords; ++w) {
                    // Each write stores one number in all the words, so a copy with two different
                    // values mixes two writes.
                    if (copy[w] != copy[0]) {
                        ++torn;
                    }
                }
                // The numbers only grow, so a smaller one than last time means the reader was sent
                // to an older buffer.
                if (copy[0] < last) {
                    ++backwards;
                }
                last = copy[0];
            }
        });
    }
    for (int k = 1; k <= kWrites; ++k) {
        auto& buffer = buffers[static_cast<std::size_t>(manager.beginWrite())];
        for (int w = 0; w < kWords; ++w) {
            buffer[static_cast<std::size_t>(w)].store(k, std::memory_order_relaxed);
        }
        manager.endWrite();
    }
    // Set after the last write to let the readers leave their loops; joining them comes before the
    // counts are judged.
    done.store(true);
    for (std::thread& t : readers) {
        t.join();
    }
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(backwards.load(), 0);
}

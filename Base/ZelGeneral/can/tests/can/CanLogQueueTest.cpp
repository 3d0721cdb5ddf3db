/*
 * Exercises the ring of fixed-size blocks behind the CAN log: order and overwriting, clearing, the
 * time of the last push, and the failures of a queue that has no room. The tests use blocks of
 * four equal bytes, so a block is known by its fill value, and read the queue back through one
 * helper that walks it from the start. A manual clock makes the times exact.
 */
#include "ZelGeneral/can/CanLogQueue.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/database/Ram.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "log/LogTestSupport.h"

namespace {

using zel::can::CanLogQueue;

std::vector<unsigned char> canLogQueueBlock(unsigned char fill)
{
    return std::vector<unsigned char>(4, fill);
}

// Reads the queue from its oldest block to its newest. next copies a block out and moves position
// on, until it returns false.
std::vector<std::vector<unsigned char>> canLogQueueBlocks(CanLogQueue& queue)
{
    std::vector<std::vector<unsigned char>> blocks;
    // Must be as large as the block size given to the queue, 4 in the tests that read back.
    std::vector<unsigned char> block(4);
    std::int32_t position = 0;
    while (queue.next(block.data(), position)) {
        blocks.push_back(block);
    }
    return blocks;
}

TEST(CanLogQueueTest, PushesPastTheBlockCountOverwriteTheOldestBlocks)
{
    zel::memory::Ram ram;
    ManualLocalClock clock(2026, 12, 17, 8, 35, 43);
    CanLogQueue queue(ram, 4, 3, &clock);
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_TRUE(canLogQueueBlocks(queue).empty());

    queue.push(canLogQueueBlock(1).data());
    queue.push(canLogQueueBlock(2).data());
    EXPECT_FALSE(queue.isEmpty());
    EXPECT_EQ(canLogQueueBlocks(queue), (std::vector<std::vector<unsigned char>>{canLogQueueBlock(1),
                                                                                canLogQueueBlock(2)}));

    // Block 3 takes the last free place, 4 replaces 1 and 5 replaces 2, so the walk has to start
    // in the middle of the ring to give 3, 4, 5.
    queue.push(canLogQueueBlock(3).data());
    queue.push(canLogQueueBlock(4).data());
    queue.push(canLogQueueBlock(5).data());
    EXPECT_EQ(canLogQueueBlocks(queue), (std::vector<std::vector<unsigned char>>{
                                            canLogQueueBlock(3), canLogQueueBlock(4), canLogQueueBlock(5)}));
}

TEST(CanLogQueueTest, ClearEmptiesEveryBlockAndLaterPushesFillAgain)
{
    zel::memory::Ram ram;
    ManualLocalClock clock(2026, 12, 17, 8, 35, 43);
    CanLogQueue queue(ram, 4, 2, &clock);
    queue.push(canLogQueueBlock(7).data());
    queue.clear();
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_TRUE(canLogQueueBlocks(queue).empty());
    // Block 7 must not turn up again beside the new one, although the queue has room for two.
    queue.push(canLogQueueBlock(8).data());
    EXPECT_EQ(canLogQueueBlocks(queue), (std::vector<std::vector<unsigned char>>{canLogQueueBlock(8)}));
}

TEST(CanLogQueueTest, TheLastPushTimeIsReadFromTheClock)
{
    zel::memory::Ram ram;
    ManualLocalClock clock(2026, 12, 17, 8, 35, 43);
    CanLogQueue queue(ram, 4, 2, &clock);
    queue.push(canLogQueueBlock(1).data());
    // Moved between the pushes so that the second push's time, 08:36:02, differs from the first's,
    // 08:35:43.
    clock.time.minute = 36;
    clock.time.second = 2;
    queue.push(canLogQueueBlock(2).data());
    ZelString text;
    EXPECT_EQ(queue.getLastLoggingTime(text), ZelString("2026-12-17 08:36:02"));
}

// The cases build their own queue inside the call, because the failure may come from the
// constructor as well as from a later push.
TEST(CanLogQueueTest, AQueueWithoutRoomForItsBlocksIsAFailedCheckNamingIt)
{
    const struct {
        const char* what;
        void (*use)(zel::memory::Ram& ram);
        const char* message;
    } cases[] = {
        {"a memory without room for blocks of negative size",
         [](zel::memory::Ram& ram) { CanLogQueue queue(ram, -1, 1); }, "Queue is full"},
        {"a push into a queue of no blocks",
         [](zel::memory::Ram& ram) {
             // Zero blocks are accepted on construction; the push is what fails.
             CanLogQueue queue(ram, 4, 0);
             queue.push(canLogQueueBlock(1).data());
         },
         "Queue is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zel::memory::Ram ram;
        FailedChecks checks;
        const auto assertMessage = [](const zel::assert::AssertionFailure& failure) {
            return failure.getAssertMessage();
        };
        // Compares the message carried by the thrown assertion, which tells the two failures
        // apart.
        EXPECT_EQ(c.message,
                  failuretest::thrownPart<zel::assert::AssertionFailure>([&] { c.use(ram); }, assertMessage));
    }
}

} // namespace

// The command brokers' queue: oldest first, a look leaves the command in
// the queue, and an empty queue leaves the caller's command as it was.
#include "MainDrillFSM/CommandQueue.h"

#include <gtest/gtest.h>

using rb::drillfsm::CommandQueue;

TEST(CommandQueueTest, OldestFirstLookedAtOrTakenAndNothingFromAnEmptyQueue)
{
    CommandQueue queue;
    std::int32_t command = -5;
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_FALSE(queue.oldest(command, false));
    EXPECT_FALSE(queue.oldest(command, true));
    EXPECT_EQ(-5, command);

    queue.add(4);
    queue.add(7);
    EXPECT_TRUE(queue.oldest(command, false));
    EXPECT_EQ(4, command);
    EXPECT_TRUE(queue.oldest(command, true));
    EXPECT_EQ(4, command);
    EXPECT_TRUE(queue.oldest(command, true));
    EXPECT_EQ(7, command);
    EXPECT_TRUE(queue.isEmpty());
}

#include "Hw/ProtectedQueue.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(ProtectedQueueTest, QueueLongerThanTheSemaphoreCountLeavesNothingBehind)
{
    zel::util::ProtectedQueue<int> queue("QueueLock", "QueueSem");
    const int count = OSH_MAX_SEMAPHORE_COUNT + 3;
    for (int i = 0; i < count; ++i) {
        queue.push(i);
    }
    for (int i = 0; i < count; ++i) {
        int element = -1;
        ASSERT_TRUE(queue.pop(element));
        ASSERT_EQ(i, element);
    }
    queue.push(count);
    int last = -1;
    ASSERT_TRUE(queue.pop(last));
    EXPECT_EQ(count, last);
}

TEST(ProtectedQueueTest, PopWaitsForAPush)
{
    zel::util::ProtectedQueue<int> queue("QueueLock", "QueueSem");
    int taken = -1;
    std::thread consumer([&] { queue.pop(taken); });
    queue.push(7);
    consumer.join();
    EXPECT_EQ(7, taken);
}

} // namespace

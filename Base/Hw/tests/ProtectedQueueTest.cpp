/*
 * Checks that a ProtectedQueue hands out its elements in the order pushed and keeps what a pop
 * waits on in step with what is stored. This must hold past the semaphore's limit, after tryPop
 * has taken an element without waiting, and with a consumer in another thread.
 */
#include "Hw/ProtectedQueue.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(ProtectedQueueTest, QueueLongerThanTheSemaphoreCountLeavesNothingBehind)
{
    zel::util::ProtectedQueue<int> queue("QueueLock", "QueueSem");
    // Three elements more than the semaphore can count, so one unit for each element is not
    // possible.
    const int count = OSH_MAX_SEMAPHORE_COUNT + 3;
    for (int i = 0; i < count; ++i) {
        queue.push(i);
    }
    for (int i = 0; i < count; ++i) {
        int element = -1;
        ASSERT_TRUE(queue.pop(element));
        ASSERT_EQ(i, element);
    }
    // A unit left over from the long run would let a pop through with no element; this one must
    // bring the new element.
    queue.push(count);
    int last = -1;
    ASSERT_TRUE(queue.pop(last));
    EXPECT_EQ(count, last);
}

TEST(ProtectedQueueTest, TryPopTakesWhatIsThereAndLeavesTheCountRight)
{
    zel::util::ProtectedQueue<int> queue("QueueLock", "QueueSem");
    int element = -1;
    EXPECT_FALSE(queue.tryPop(element));
    EXPECT_EQ(-1, element);
    queue.push(1);
    queue.push(2);
    ASSERT_TRUE(queue.tryPop(element));
    EXPECT_EQ(1, element);
    ASSERT_TRUE(queue.pop(element));
    EXPECT_EQ(2, element);
    EXPECT_FALSE(queue.tryPop(element));
    // An element taken without waiting leaves no unit behind for a pop.
    queue.push(3);
    // The queue already holds 3, so the consumer gets it whether or not 4 is pushed first. The
    // join must precede reading the variable that the thread writes.
    std::thread consumer([&] { queue.pop(element); });
    queue.push(4);
    consumer.join();
    EXPECT_EQ(3, element);
    ASSERT_TRUE(queue.tryPop(element));
    EXPECT_EQ(4, element);
    EXPECT_FALSE(queue.tryPop(element));
    EXPECT_EQ(4u, queue.pushedCount());
    EXPECT_EQ(4u, queue.takenCount());
    queue.push(5);
    EXPECT_EQ(5u, queue.pushedCount());
    EXPECT_EQ(4u, queue.takenCount());
}

TEST(ProtectedQueueTest, PopWaitsForAPush)
{
    zel::util::ProtectedQueue<int> queue("QueueLock", "QueueSem");
    int taken = -1;
    // The thread may reach pop before or after the push; both orders must end with 7.
    std::thread consumer([&] { queue.pop(taken); });
    queue.push(7);
    consumer.join();
    EXPECT_EQ(7, taken);
}

} // namespace

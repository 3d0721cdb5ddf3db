// The priority event queue: higher priorities first, arrival order among
// equal ones, and the references it holds.
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/NoSuchElementException.h"
#include "ZelGeneral/event/PriorityEventQueue.h"
#include "event/TestEvents.h"

using namespace eventtest;
using zel::events::PriorityEventQueue;

TEST(PriorityEventQueue, HigherPriorityFirstThenArrivalOrder)
{
    PriorityEventQueue queue;
    EXPECT_TRUE(queue.empty());
    // Priority and id; the id tells the events apart.
    const int pushed[][2] = {{2, 1}, {5, 2}, {2, 3}, {3, 4}, {5, 5}, {-1, 6}, {2, 7}, {3, 8}};
    for (const auto& p : pushed) {
        queue.push(new EvA(p[0], p[1]));
    }
    EXPECT_EQ(8u, queue.size());
    std::vector<int> order;
    while (!queue.empty()) {
        order.push_back(queue.top().getEvent()->getId());
        queue.pop();
    }
    EXPECT_EQ((std::vector<int>{2, 5, 4, 8, 1, 3, 7, 6}), order);
}

TEST(PriorityEventQueue, ArrivalOrderHoldsAcrossInterleavedPops)
{
    PriorityEventQueue queue;
    std::vector<int> order;
    for (int i = 0; i < 50; ++i) {
        queue.push(new EvA(2, i));
        if (i % 3 == 2) {
            order.push_back(queue.top().getEvent()->getId());
            queue.pop();
        }
    }
    while (!queue.empty()) {
        order.push_back(queue.top().getEvent()->getId());
        queue.pop();
    }
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(i, order[static_cast<std::size_t>(i)]);
    }
}

TEST(PriorityEventQueue, HoldsOneReferencePerEntryAndReleasesThem)
{
    boost::intrusive_ptr<Event> event(new EvB());
    {
        PriorityEventQueue queue;
        queue.push(event);
        queue.push(event);
        EXPECT_EQ(3, event->getRefCount());
        queue.pop();
        EXPECT_EQ(2, event->getRefCount());
    }
    EXPECT_EQ(1, event->getRefCount());
}

TEST(PriorityEventQueue, NullEventsAndEmptyQueuesAreHandledSafely)
{
    PriorityEventQueue queue;
    EXPECT_THROW(queue.push(nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_TRUE(queue.empty());
    EXPECT_THROW(queue.top(), zel::exception::NoSuchElementException);
    queue.pop();
    EXPECT_TRUE(queue.empty());
}

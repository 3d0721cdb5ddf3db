#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Hw/OsEventPool.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/Singleton.h"

namespace {

using zel::thread::IOsEvent;
using zel::thread::OsEventPool;

TEST(OsEventPoolTest, SingletonStartsWithTwoAndGrows)
{
    Singleton<zel::thread::SingletonOsEventPool> pool;
    EXPECT_EQ(pool->getMaxSize(), 1000u);
    // 2 in a fresh process; more when an earlier run of this test grew it.
    const unsigned made = pool->getSize();
    EXPECT_GE(made, 2u);
    EXPECT_EQ(pool->getCheckedOutCount(), 0u);
    std::vector<IOsEvent*> out;
    for (unsigned i = 0; i < made; ++i) {
        out.push_back(pool->checkOut());
    }
    EXPECT_EQ(pool->getSize(), made);
    out.push_back(pool->checkOut());
    EXPECT_EQ(pool->getSize(), made + 1);
    EXPECT_EQ(pool->getCheckedOutCount(), made + 1);
    for (IOsEvent* event : out) {
        pool->checkIn(event);
    }
    EXPECT_EQ(pool->getCheckedOutCount(), 0u);
}

TEST(OsEventPoolTest, EventsComeBackResetInCheckInOrder)
{
    OsEventPool pool(4, 0);
    IOsEvent* first = pool.checkOut();
    IOsEvent* second = pool.checkOut();
    first->set();
    EXPECT_TRUE(first->isSet());
    pool.checkIn(first);
    pool.checkIn(second);
    IOsEvent* again = pool.checkOut();
    EXPECT_EQ(again, first);
    EXPECT_FALSE(again->isSet());
    EXPECT_EQ(pool.checkOut(), second);
    pool.checkIn(again);
    pool.checkIn(second);
}

TEST(OsEventPoolTest, OneUserWaitsAnotherSignals)
{
    OsEventPool pool(2, 1);
    IOsEvent* event = pool.checkOut();
    bool signalled = false;
    std::thread waiter([&] { signalled = event->wait(10000); });
    event->set();
    waiter.join();
    EXPECT_TRUE(signalled);
    event->wait();
    event->pulse();
    EXPECT_FALSE(event->isSet());
    event->reset();
    EXPECT_FALSE(event->wait(0));
    pool.checkIn(event);
}

TEST(OsEventPoolTest, MisuseThrowsAndChangesNothing)
{
    EXPECT_THROW(OsEventPool(1, 2), zel::assert::AssertLessEqualFailure<unsigned>);

    OsEventPool pool(1, 0);
    IOsEvent* event = pool.checkOut();
    EXPECT_THROW(pool.checkOut(), zel::assert::AssertLessFailure<unsigned>);
    pool.checkIn(event);
    try {
        pool.checkIn(event);
        FAIL() << "double check-in accepted";
    } catch (const zel::exception::IllegalStateException& e) {
        EXPECT_EQ(e.getText(), "The item is already checked in.");
    }
    OsEventPool other(1, 1);
    IOsEvent* foreign = other.checkOut();
    EXPECT_THROW(pool.checkIn(foreign), zel::exception::NoSuchElementException);
    EXPECT_THROW(pool.checkIn(nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_EQ(pool.getSize(), 1u);
    EXPECT_EQ(pool.getCheckedOutCount(), 0u);
    other.checkIn(foreign);
}

} // namespace

// The stop-watch pool: watches handed out running with their time-out on
// the pool's clock, given back when the last copy goes, reused, and the
// pool kept alive by the watches it handed out.
#include "ZelGeneral/memory/StopWatchPool.h"

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/TimeStamp.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

using zel::quornet::service::detail::StopWatchPool;

TEST(StopWatchPoolTest, HandsOutRunningWatchesAndTakesThemBackWithTheLastCopy)
{
    ManualTimeStamps clock(1000000);
    StopWatchPool pool(2, 1, clock);
    EXPECT_EQ(pool.getAvailableCount(), 1u);

    auto watch = pool.create(1500);
    EXPECT_TRUE(watch->isRunning());
    EXPECT_FALSE(watch->isExpired());
    EXPECT_EQ(pool.getCheckedOutCount(), 1u);
    clock.advance(1499999);
    EXPECT_FALSE(watch->isExpired());
    clock.advance(1);
    EXPECT_TRUE(watch->isExpired());

    auto copy = watch;
    zel::time::StopWatch* const first = watch.get();
    watch.reset();
    EXPECT_EQ(pool.getCheckedOutCount(), 1u);
    copy.reset();
    EXPECT_EQ(pool.getCheckedOutCount(), 0u);
    EXPECT_EQ(pool.getAvailableCount(), 1u);

    // The returned watch comes out again reset, with its new time-out.
    auto again = pool.create(10);
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(again->getTime(), 0);
    EXPECT_EQ(again->getTimeout(), 10000u);
    EXPECT_FALSE(again->isExpired());

    auto second = pool.create(10);
    EXPECT_THROW(pool.create(10), zel::assert::AssertLessFailure<unsigned>);
    EXPECT_EQ(pool.getCheckedOutCount(), 2u);
}

TEST(StopWatchPoolTest, ASharedPoolLivesUntilItsLastWatchIsBack)
{
    ManualTimeStamps clock(1000000);
    auto pool = std::make_shared<StopWatchPool>(5, 0, clock);
    std::weak_ptr<StopWatchPool> watcher = pool;
    auto watch = pool->create(100);
    pool.reset();
    EXPECT_FALSE(watcher.expired());
    clock.advance(100000);
    EXPECT_TRUE(watch->isExpired());
    watch.reset();
    EXPECT_TRUE(watcher.expired());
}

TEST(StopWatchPoolTest, InitialSizeAboveTheMaximumFails)
{
    EXPECT_NO_THROW(StopWatchPool(3, 3));
    EXPECT_THROW(StopWatchPool(3, 4), zel::assert::AssertLessEqualFailure<unsigned>);
}

} // namespace

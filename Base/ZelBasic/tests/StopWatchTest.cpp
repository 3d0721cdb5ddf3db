#include "ZelBasicTest/ManualClocks.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/PerformanceCounter.h"
#include "ZelBasic/StopWatch.h"
#include "ZelBasic/StopWatchImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using zel::time::StopWatch;

// Microsecond ticks unless a test says otherwise.
class StopWatchTest : public ::testing::Test {
protected:
    ManualTimeStamps clock{1000000};
};

TEST_F(StopWatchTest, ZeroTimeoutIsExpiredAtOnce)
{
    StopWatch watch(clock, 0, 0);
    EXPECT_FALSE(watch.isRunning());
    EXPECT_TRUE(watch.isExpired());
    EXPECT_EQ(0, watch.getRemainingTime());
}

TEST_F(StopWatchTest, CountsOnlyTheRunningPeriods)
{
    StopWatch watch(clock, 100, 0);
    clock.advance(1000);
    watch.start();
    clock.advance(50000);
    watch.stop();
    EXPECT_FALSE(watch.isRunning());
    clock.advance(70000);
    EXPECT_EQ(50000, watch.getTime());
    watch.start();
    watch.start();
    clock.advance(30000);
    EXPECT_EQ(80000, watch.getTime());
    EXPECT_EQ(20000, watch.getRemainingTime());
    EXPECT_FALSE(watch.isExpired());
    clock.advance(20000);
    EXPECT_TRUE(watch.isExpired());
    clock.advance(5000);
    EXPECT_EQ(0, watch.getRemainingTime());
    EXPECT_EQ(105000, watch.getTime());
}

TEST_F(StopWatchTest, SetTimeAndResetKeepTheTimeout)
{
    StopWatch watch(clock, 2000, 0);
    watch.setTime(1500, 0);
    EXPECT_EQ(1500000, watch.getTime());

    watch.start();
    clock.advance(600000);
    EXPECT_TRUE(watch.isExpired());
    watch.setTime(10, 5);
    clock.advance(1);
    EXPECT_EQ(10006, watch.getTime());

    watch.reset();
    EXPECT_TRUE(watch.isRunning());
    EXPECT_EQ(0, watch.getTime());
    EXPECT_EQ(2000000u, watch.getTimeout());
}

TEST_F(StopWatchTest, TimeoutKeepsFullWidthAndRoundsToTicks)
{
    StopWatch watch(clock, 5000000, 0);
    EXPECT_EQ(5000000000ull, watch.getTimeout());
    watch.setTimeout(1, 999);
    EXPECT_EQ(1999u, watch.getTimeout());

    // At 1000 ticks per second 1.5 ms rounds to 2 ticks.
    ManualTimeStamps coarse(1000);
    StopWatch slow(coarse, 1, 500);
    slow.start();
    coarse.advance(1);
    EXPECT_FALSE(slow.isExpired());
    EXPECT_EQ(1000, slow.getRemainingTime());
    coarse.advance(1);
    EXPECT_TRUE(slow.isExpired());
}

TEST_F(StopWatchTest, NanosecondTicksConvertExactly)
{
    ManualTimeStamps fine(1000000000u);
    StopWatch watch(fine, 0, 0);
    watch.setTime(1500, 0);
    EXPECT_EQ(1500000, watch.getTime());
    watch.start();
    fine.advance(999);
    EXPECT_EQ(1500000, watch.getTime());
    fine.advance(1);
    EXPECT_EQ(1500001, watch.getTime());
}

TEST_F(StopWatchTest, TicksGoingBackwardsAddNothing)
{
    clock.set(1000000);
    StopWatch watch(clock, 10, 0);
    watch.start();
    clock.set(500);
    EXPECT_EQ(0, watch.getTime());
    EXPECT_FALSE(watch.isExpired());
    clock.advance(4000);
    EXPECT_EQ(4000, watch.getTime());
}

TEST(StopWatchImplTest, NullProviderThrows)
{
    const std::string text = failuretest::thrownText([] { zel::time::detail::StopWatchImpl impl(nullptr, 1, 0); });
    EXPECT_NE(std::string::npos, text.find("'pTimeProvider' must not be null.")) << text;
}

TEST(StopWatchDefaultTest, HeapWatchOverThePerformanceCounter)
{
    ManualTimeStamps clock(1000000);
    zel::time::PerformanceCounter::instance().setSource(&clock);
    {
        auto watch = std::make_unique<StopWatch>(1, 0);
        watch->start();
        clock.advance(1000);
        EXPECT_TRUE(watch->isExpired());
    }
    zel::time::PerformanceCounter::instance().setSource(nullptr);
}

} // namespace

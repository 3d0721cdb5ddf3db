/*
 * Drives the tick-based and the fine stop watch from hand-set counters, so that elapsed times are
 * exact and no test has to sleep. Each fixture sets its global counter in SetUp, and the tests
 * advance it between calls on the watch. The cases cover time-outs, stop and restart, laps, the
 * wrap of the 32-bit tick and saturation at INT32_MAX. Two tests run on real time sources and
 * check coarse bounds.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Hw/ZelFineStopWatch.h"
#include "Hw/ZelStopWatch.h"

namespace {

std::uint32_t g_ticks = 0;
std::uint32_t manualTicks()
{
    return g_ticks;
}

double g_stopWatchCounter = 0.0;
double manualStopWatchCounter()
{
    return g_stopWatchCounter;
}

class ZelStopWatchTest : public ::testing::Test {
protected:
    // Runs after the watch member is built, so a watch may be constructed under a count left by an
    // earlier test.
    void SetUp() override { g_ticks = 1000; }
    ZelStopWatch watch{manualTicks};
};

TEST(ZelStopWatchNullSourceTest, ANullTickSourceRunsOnTheOsTickCount)
{
    ZelStopWatch fromNull(nullptr);
    fromNull.startWithTimeout(60000, true);
    EXPECT_GE(fromNull.getTime(), 0);
    EXPECT_FALSE(fromNull.isExpired());
}

TEST_F(ZelStopWatchTest, TimeOutExpiresOnlyAfterItHasPassed)
{
    watch.startWithTimeout(100, false);
    g_ticks += 100;
    EXPECT_FALSE(watch.isExpired());
    g_ticks += 1;
    EXPECT_TRUE(watch.isExpired());
}

TEST_F(ZelStopWatchTest, AccumulatesOverStopAndStart)
{
    watch.start(false);
    g_ticks += 50;
    EXPECT_EQ(watch.stop(), 50);
    g_ticks += 1000;
    EXPECT_EQ(watch.getTime(), 50);
    watch.start(false);
    g_ticks += 30;
    EXPECT_EQ(watch.getTime(), 80);
    // True discards the 80 ticks gathered so far, where false resumed from 50.
    watch.start(true);
    EXPECT_EQ(watch.getTime(), 0);
}

TEST_F(ZelStopWatchTest, CountsAcrossTheTickWrap)
{
    g_ticks = 0xFFFFFFF0u;
    watch.start(false);
    g_ticks += 0x20u;  // wraps to 0x10
    EXPECT_EQ(watch.getTime(), 32);
    EXPECT_EQ(watch.stop(), 32);
}

TEST_F(ZelStopWatchTest, RunsLongerThanHalfTheTickRange)
{
    watch.startWithTimeout(1000, false);
    // 0x80000010 is 17 above INT32_MAX, so the time must clamp instead of turning negative, and
    // the time-out must still count as passed.
    g_ticks += 0x80000010u;
    EXPECT_EQ(watch.getTime(), INT32_MAX);
    EXPECT_TRUE(watch.isExpired());
    watch.reset();
    ASSERT_TRUE(watch.setTime(0x7FFFFF00));
    watch.start(false);
    // 0x7FFFFF00 + 0x200 = 0x80000100, so here the sum with the preset time overflows, not the run
    // itself.
    g_ticks += 0x200u;
    EXPECT_EQ(watch.stop(), INT32_MAX);
}

TEST_F(ZelStopWatchTest, SetTimeOnlyWhenStopped)
{
    EXPECT_TRUE(watch.setTime(500));
    EXPECT_EQ(watch.getTime(), 500);
    watch.start(false);
    EXPECT_FALSE(watch.setTime(10));
    g_ticks += 5;
    EXPECT_EQ(watch.getTime(), 505);
    EXPECT_EQ(watch.reset(), 0);
    EXPECT_FALSE(watch.isRunning());
    EXPECT_EQ(watch.getTime(), 0);
}

TEST_F(ZelStopWatchTest, LapTimesAndKeptTimeOut)
{
    EXPECT_EQ(watch.getLapTime(), 0);
    watch.startWithTimeout(100, false);
    g_ticks += 25;
    EXPECT_EQ(watch.getLapTime(), 25);
    g_ticks += 10;
    // A lap counts from the previous lap: 10, not the 35 since the start.
    EXPECT_EQ(watch.getLapTime(), 10);
    watch.startWithTimeout(200, false);
    g_ticks += 70;
    EXPECT_TRUE(watch.isExpired());  // 105 > 100: the first time-out holds
}

TEST_F(ZelStopWatchTest, AccumulatedTimeSaturates)
{
    ASSERT_TRUE(watch.setTime(INT32_MAX - 10));
    watch.start(false);
    g_ticks += 100;
    EXPECT_EQ(watch.getTime(), INT32_MAX);
    EXPECT_EQ(watch.stop(), INT32_MAX);
}

class ZelFineStopWatchTest : public ::testing::Test {
protected:
    void SetUp() override { g_stopWatchCounter = 1.0e12; }
    // Counter in nanoseconds.
    ZelFineStopWatch watch{manualStopWatchCounter, 1.0e9};
};

TEST_F(ZelFineStopWatchTest, ExpiresAtExactlyItsTimeOut)
{
    watch.startWithTimeout(100, false);
    g_stopWatchCounter += 99000.0;
    EXPECT_FALSE(watch.isExpired());
    // The watch counts microseconds: 99000 ns is 99, and this step reaches exactly 100, which
    // already expires; ZelStopWatch needs 101.
    g_stopWatchCounter += 1000.0;
    EXPECT_TRUE(watch.isExpired());
}

TEST_F(ZelFineStopWatchTest, CountsUpToTheLargest32BitTime)
{
    watch.start(false);
    g_stopWatchCounter += 2147483647.0 * 1000.0;
    EXPECT_EQ(watch.getTime(), INT32_MAX);
    EXPECT_EQ(watch.getLapTime(), INT32_MAX);
    g_stopWatchCounter += 1.0e9;
    EXPECT_EQ(watch.stop(), INT32_MAX);
    watch.start(true);
    // 1500 ns is 1.5 microseconds, and the fraction is cut off.
    g_stopWatchCounter += 1500.0;
    EXPECT_EQ(watch.getTime(), 1);
    EXPECT_EQ(watch.stop(), 1);
}

TEST_F(ZelFineStopWatchTest, RealCounterMovesForward)
{
    ZelFineStopWatch real;
    real.start(false);
    const std::int32_t first = real.getTime();
    EXPECT_GE(first, 0);
    EXPECT_GE(real.stop(), first);
}

} // namespace

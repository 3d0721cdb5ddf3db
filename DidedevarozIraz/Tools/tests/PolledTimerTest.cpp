/*
 * Drives the timer with a hand-set clock, so the boundary is exact: 1499 of 1500 ms is not
 * expired, 1500 is.
 */
#include "Tools/PolledTimer.h"

#include <gtest/gtest.h>

#include "ZelGeneralTest/ManualClocks.h"

TEST(PolledTimerTest, ExpiresWhenTheTimeOutHasPassedOnItsClock)
{
    ManualTimeStamps clock;
    clock.set(10000);
    ruDedu::tools::PolledTimer timer(clock);
    EXPECT_TRUE(timer.isExpired());
    timer.start(1500);
    EXPECT_FALSE(timer.isExpired());
    clock.advance(1499);
    EXPECT_EQ(1499u, timer.getElapsedMs());
    EXPECT_FALSE(timer.isExpired());
    clock.advance(1);
    EXPECT_TRUE(timer.isExpired());
    // Starting again replaces both the start stamp and the time-out, which clears the expiry.
    timer.start(10);
    EXPECT_EQ(0u, timer.getElapsedMs());
    EXPECT_FALSE(timer.isExpired());
}

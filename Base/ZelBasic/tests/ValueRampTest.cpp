#include "ZelBasicTest/ManualClocks.h"
#include "ZelBasic/ValueRamp.h"

#include <gtest/gtest.h>

namespace {

// Microsecond ticks.
class ValueRampTest : public ::testing::Test {
protected:
    void advanceMs(std::uint64_t ms) { clock.advance(ms * 1000u); }

    ManualTimeStamps clock{1000000};
    ValueRamp ramp{clock};
};

TEST_F(ValueRampTest, NewRampIsIdleAtItsTarget)
{
    EXPECT_FALSE(ramp.isRamping());
    EXPECT_EQ(20.0, ramp.target());
    EXPECT_EQ(20.0, ramp.value());
}

TEST_F(ValueRampTest, RisesLinearlyAndEndsAfterTheDuration)
{
    ramp.start(0.0, 100.0, 1000);
    EXPECT_TRUE(ramp.isRamping());
    EXPECT_EQ(0.0, ramp.value());
    advanceMs(250);
    EXPECT_DOUBLE_EQ(25.0, ramp.value());
    clock.advance(999);
    EXPECT_DOUBLE_EQ(25.0, ramp.value());
    advanceMs(749);
    EXPECT_DOUBLE_EQ(99.9, ramp.value());
    EXPECT_TRUE(ramp.isRamping());
    advanceMs(2);
    EXPECT_EQ(100.0, ramp.value());
    EXPECT_FALSE(ramp.isRamping());
    advanceMs(5000);
    EXPECT_EQ(100.0, ramp.value());
}

TEST_F(ValueRampTest, FallsLinearlyDownwards)
{
    ramp.start(50.0, 10.0, 400);
    advanceMs(100);
    EXPECT_DOUBLE_EQ(40.0, ramp.value());
    advanceMs(200);
    EXPECT_DOUBLE_EQ(20.0, ramp.value());
}

TEST_F(ValueRampTest, NegativeDurationGivesTheTargetAtOnceUntilStopped)
{
    ramp.start(1.0, 7.0, -5);
    EXPECT_EQ(7.0, ramp.value());
    EXPECT_TRUE(ramp.isRamping());
    ramp.stop();
    EXPECT_FALSE(ramp.isRamping());
    EXPECT_EQ(7.0, ramp.value());
}

TEST_F(ValueRampTest, StopAndRestart)
{
    ramp.start(0.0, 10.0, 100);
    advanceMs(30);
    ramp.stop();
    EXPECT_EQ(10.0, ramp.value());

    ramp.start(10.0, 0.0, 100);
    EXPECT_EQ(10.0, ramp.value());
    advanceMs(50);
    EXPECT_DOUBLE_EQ(5.0, ramp.value());
}

} // namespace

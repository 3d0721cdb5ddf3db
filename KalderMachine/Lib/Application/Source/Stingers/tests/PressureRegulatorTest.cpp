// The stinger pressure valve's regulator over the machine's items on a
// real sync context with a 200 ms cycle.
#include <cmath>

#include <gtest/gtest.h>

#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "Stingers/Fsm/PressureRegulator.h"
#include "Stingers/StingerEvents.h"
#include "StingerTestSupport.h"

namespace {

using kalder::stinger::PressureRegulator;

// The regulator turns a pressure set point into an output current along a straight line between
// two calibrated points. The set point comes either directly from setPressure or from a ramp that
// moves on with each EvExecute. Tests watch it in three places: getPressure, the requested
// pressure item and the output current item.
class PressureRegulatorTest : public ::testing::Test {
protected:
    PressureRegulatorTest()
    {
        // Within the items' limits, and unlike the calibration below.
        kmtest::presetItems({{DBI_OUT_R_PRESSURE_CTRL_STINGERS, 0},
                             {DBI_PRESSURE_REG_MIN_CURRENT, 0},
                             {DBI_PRESSURE_REG_MAX_CURRENT, 10},
                             {DBI_PRESSURE_REG_MAX_ALOUD_OUTPUT_CURRENT, 0},
                             {DBI_PRESSURE_REG_MIN_PRESSURE, 5.0},
                             {DBI_PRESSURE_REG_MAX_PRESSURE, 300.0},
                             {DBI_PRESSURE_REG_REQUESTED_PRESSURE, 0.0},
                             {DBI_STINGERS_FORCED_OUTPUT, false}});
        regulator = rig.make<PressureRegulator>([this] {
            return new PressureRegulator(
                rig.longPoint(DBI_OUT_R_PRESSURE_CTRL_STINGERS), rig.boolPoint(DBI_STINGERS_FORCED_OUTPUT),
                rig.longPoint(DBI_PRESSURE_REG_MIN_CURRENT), rig.floatPoint(DBI_PRESSURE_REG_MIN_PRESSURE),
                rig.longPoint(DBI_PRESSURE_REG_MAX_CURRENT), rig.floatPoint(DBI_PRESSURE_REG_MAX_PRESSURE),
                rig.floatPoint(DBI_PRESSURE_REG_REQUESTED_PRESSURE),
                rig.longPoint(DBI_PRESSURE_REG_MAX_ALOUD_OUTPUT_CURRENT), rig.events(), 200.0);
        });
    }

    // Pressures 10 to 150 map to currents 0 to 140, one unit of current per unit of pressure, with
    // the minimum current left at its preset 0. The default cap of 590 lies far above 140 and so
    // has no effect unless a test lowers it.
    void calibrate(std::int32_t maxAllowed = 590)
    {
        rig.setItems({{DBI_PRESSURE_REG_MIN_PRESSURE, 10.0},
                      {DBI_PRESSURE_REG_MAX_PRESSURE, 150.0},
                      {DBI_PRESSURE_REG_MAX_CURRENT, 140},
                      {DBI_PRESSURE_REG_MAX_ALOUD_OUTPUT_CURRENT, maxAllowed}});
    }
    std::int32_t currentFor(double pressure)
    {
        rig.onContext([&] { regulator->setPressure(pressure); });
        return rig.getLong(DBI_OUT_R_PRESSURE_CTRL_STINGERS);
    }
    double setPoint()
    {
        return rig.fromContext([&] { return regulator->getPressure(); });
    }
    bool ramp(double from, double to, double rate)
    {
        return rig.fromContext([&] { return regulator->startRamp(from, to, rate); });
    }
    // One call is one ramp step; without a ramp it leaves the set point alone.
    void execute() { rig.publish(kalder::stinger::EvExecute::prototype()); }

    kmtest::MachineCycleRig rig;
    PressureRegulator* regulator = nullptr;
};

TEST_F(PressureRegulatorTest, CurrentFollowsTheCharacteristicAndItsCap)
{
    calibrate();
    // In between, 80 gives (80 - 10) * 140 / (150 - 10) = 70. Pressures outside the range stay at
    // the nearer end, and NaN gives 0 instead of reaching the output.
    const std::pair<double, std::int32_t> cases[] = {{9.9, 0},    {10.0, 0},   {80.0, 70},
                                                     {150.0, 140}, {200.0, 140}, {std::nan(""), 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, currentFor(c.first)) << c.first;
    }
    // The comma operator sets the pressure first and then yields the item's value, so the read
    // sees the new request.
    EXPECT_FLOAT_EQ(80.0F, (currentFor(80.0), rig.getFloat(DBI_PRESSURE_REG_REQUESTED_PRESSURE)));
    // 150 would give 140, but the lowered cap holds it at 60.
    rig.setLong(DBI_PRESSURE_REG_MAX_ALOUD_OUTPUT_CURRENT, 60);
    EXPECT_EQ(60, currentFor(150.0));
}

TEST_F(PressureRegulatorTest, RampsOneStepPerExecuteAndLandsOnTheTarget)
{
    calibrate();
    ASSERT_TRUE(ramp(20.0, 80.0, 6.0));
    // A second ramp is refused while one is running, and the refusal leaves the first untouched:
    // the set point is still its start of 20.
    EXPECT_FALSE(ramp(0.0, 10.0, 6.0));
    EXPECT_DOUBLE_EQ(20.0, setPoint());
    execute();
    // A rate of 6 per second over a cycle of 0.2 s is a step of 1.2.
    EXPECT_NEAR(21.2, setPoint(), 1e-9);
    EXPECT_FLOAT_EQ(21.2F, rig.getFloat(DBI_PRESSURE_REG_REQUESTED_PRESSURE));
    double previous = setPoint();
    // Starts at 1 for the execute already done above. The bound of 100 ends the loop should the
    // target be missed.
    int steps = 1;
    while (setPoint() != 80.0 && steps < 100) {
        execute();
        ++steps;
        const double now = setPoint();
        EXPECT_GT(now, previous);
        // The last step may be up to two steps long, 2.4, because a small remainder is closed by
        // going straight to the target.
        EXPECT_LE(now - previous, now == 80.0 ? 2.4 + 1e-9 : 1.2 + 1e-9);
        previous = now;
    }
    EXPECT_EQ(80.0, setPoint());
    // 60 / 1.2 is 50 steps. Rounding in the repeated additions decides whether the landing comes
    // at the 49th or the 50th.
    EXPECT_GE(steps, 49);
    EXPECT_LE(steps, 50);
    EXPECT_EQ(70, rig.getLong(DBI_OUT_R_PRESSURE_CTRL_STINGERS));
    // Done: a new ramp may start, further executes change nothing.
    execute();
    EXPECT_EQ(80.0, setPoint());
    // The rate is positive here too; the direction follows from start and target, so the next step
    // goes down to 78.8.
    EXPECT_TRUE(ramp(80.0, 20.0, 6.0));
    execute();
    EXPECT_NEAR(78.8, setPoint(), 1e-9);
}

TEST_F(PressureRegulatorTest, SetPressureEndsARampAndForcedOutputsWriteNothing)
{
    calibrate();
    ASSERT_TRUE(ramp(20.0, 80.0, 6.0));
    execute();
    // 40 - 10 = 30. The execute after it would move the set point if the ramp were still alive.
    EXPECT_EQ(30, currentFor(40.0));
    execute();
    EXPECT_DOUBLE_EQ(40.0, setPoint());

    rig.setBool(DBI_STINGERS_FORCED_OUTPUT, true);
    // While forced, the new set point of 100 is remembered, but neither the current (it would be
    // 90) nor the requested pressure item is written.
    EXPECT_EQ(30, currentFor(100.0));
    EXPECT_DOUBLE_EQ(100.0, setPoint());
    EXPECT_FLOAT_EQ(40.0F, rig.getFloat(DBI_PRESSURE_REG_REQUESTED_PRESSURE));

    // A ramp stops at its next step while forced.
    ASSERT_TRUE(ramp(20.0, 80.0, 6.0));
    // The first execute still takes its step to 21.2 and ends the ramp there; the second changes
    // nothing. That a new ramp is accepted afterwards shows that the old one is over.
    execute();
    execute();
    EXPECT_NEAR(21.2, setPoint(), 1e-9);
    EXPECT_TRUE(ramp(20.0, 80.0, 6.0));
}

} // namespace

// The dual pulse speed sensor on a manual microsecond clock and the chuck
// rotation measurement over it.
#include "PeripheralDevices/ChuckRotationMeasurement.h"
#include "PeripheralDevices/DualPulseRpmSensorHandler.h"

#include <gtest/gtest.h>

#include <memory>

#include "GearboxTest/InMemoryDatapointServer.h"
#include "GearboxTest/ScriptedGearControl.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

// The handler is given the clock as a plain function, which cannot carry state, so the time lives
// in a global that the fixture resets for each test.
double g_pulseSensorMicros = 0.0;
double pulseSensorClock()
{
    return g_pulseSensorMicros;
}

class PulseSensorTest : public ::testing::Test {
protected:
    PulseSensorTest()
    {
        g_pulseSensorMicros = 0.0;
        // The handler gets the points, not their values: the settings below are written after
        // construction and still take effect. The 1e6 is the clock's ticks per second.
        pulses = std::make_unique<rb::DualPulseRpmSensorHandler>(
            server.longPoint(DBI_DUAL_PULSE_RPM_SENSOR_PULSE_PER_LAP),
            server.floatPoint(DBI_INP_V_HYD_RPM_DUAL_PULSE_PICKUP_SENSOR),
            server.longPoint(DBI_DUAL_PULSE_RPM_SENSOR_DIRECTION),
            server.longPoint(DBI_DUAL_PULSE_RPM_SENSOR_SAMPLE_CYCLES),
            server.longPoint(DBI_CYCLES_WITHOUT_PULSES_AT_ZERO_RPM), &pulseSensorClock, 1e6);
        server.longPoint(DBI_DUAL_PULSE_RPM_SENSOR_PULSE_PER_LAP).set(372);
        server.longPoint(DBI_DUAL_PULSE_RPM_SENSOR_SAMPLE_CYCLES).set(3);
        server.longPoint(DBI_CYCLES_WITHOUT_PULSES_AT_ZERO_RPM).set(10);
    }
    // One 50 ms cycle with the counter at the value.
    void cycle(double count)
    {
        // The clock moves before the update, so that each new count is sampled 50 ms after the
        // previous one.
        g_pulseSensorMicros += 50000.0;
        server.floatPoint(DBI_INP_V_HYD_RPM_DUAL_PULSE_PICKUP_SENSOR).set(static_cast<float>(count));
        pulses->update();
    }

    rb::test::InMemoryDatapointServer server;
    // Declared after the server, so it is destroyed first, while the points it works on still
    // exist.
    std::unique_ptr<rb::DualPulseRpmSensorHandler> pulses;
};

} // namespace

TEST_F(PulseSensorTest, AFallingCounterGivesThePositiveSpeed)
{
    server.floatPoint(DBI_INP_V_HYD_RPM_DUAL_PULSE_PICKUP_SENSOR).set(1093.0F);
    // This first update only sets the starting count at time 0. The speed stays 0 until three
    // cycles have followed, the sample length set in the fixture.
    pulses->update();
    cycle(1062);
    cycle(1031);
    EXPECT_EQ(0.0, pulses->getRpm());
    cycle(1000);
    // 93 / 372 is a quarter turn in 0.15 s, which makes 100 per minute. The same steps upwards
    // give -100.
    EXPECT_DOUBLE_EQ(100.0, pulses->getRpm()) << "93 pulses of 372 in 150 ms";
    cycle(1031);
    cycle(1062);
    cycle(1093);
    EXPECT_DOUBLE_EQ(-100.0, pulses->getRpm());
}

TEST_F(PulseSensorTest, AStillCounterGivesZero)
{
    // Three still cycles must force zero although the window of 100 cycles still contains 97
    // moving ones, whose average would be well above zero.
    server.longPoint(DBI_CYCLES_WITHOUT_PULSES_AT_ZERO_RPM).set(3);
    server.longPoint(DBI_DUAL_PULSE_RPM_SENSOR_SAMPLE_CYCLES).set(100);
    server.floatPoint(DBI_INP_V_HYD_RPM_DUAL_PULSE_PICKUP_SENSOR).set(2000.0F);
    pulses->update();
    for (int i = 0; i < 100; ++i) {
        cycle(2000 - 10 * (i + 1));
    }
    EXPECT_GT(pulses->getRpm(), 0.0);
    // The loop ended at 1000, so this is the first cycle without a change; the third one brings
    // the zero.
    cycle(1000);
    cycle(1000);
    EXPECT_GT(pulses->getRpm(), 0.0);
    cycle(1000);
    EXPECT_EQ(0.0, pulses->getRpm());
}

TEST_F(PulseSensorTest, TheSpeedCrossesTheCounterWrap)
{
    // The float item carries counts this large only in steps of 256.
    server.floatPoint(DBI_INP_V_HYD_RPM_DUAL_PULSE_PICKUP_SENSOR).set(-2147483392.0F);
    pulses->update();
    cycle(-2147483648.0);
    cycle(-2147483648.0);
    // This lies 256 below the smallest 32-bit count and wraps to the upper end. Together with the
    // first step of 256 that makes 512 pulses in 150 ms, and 60 s / 0.15 s gives the factor 400.
    cycle(-2147483904.0);
    EXPECT_DOUBLE_EQ(512.0 / 372.0 * 400.0, pulses->getRpm());

    EXPECT_EQ(2147483647, rb::DualPulseRpmSensorHandler::toCount(2147483647.0));
    EXPECT_EQ(-2147483648, rb::DualPulseRpmSensorHandler::toCount(2147483648.0));
    EXPECT_EQ(3, rb::DualPulseRpmSensorHandler::toCount(2.6));
    // The later count comes first: 48 steps up to the wrap and 48 beyond it make 96, and swapping
    // the arguments turns the sign.
    EXPECT_EQ(96, rb::DualPulseRpmSensorHandler::countDifference(-2147483648 + 48, 2147483647 - 47));
    EXPECT_EQ(-96, rb::DualPulseRpmSensorHandler::countDifference(2147483647 - 47, -2147483648 + 48));
}

TEST(ChuckRotationMeasurementTest, RevolutionsAndDegreesAcrossBothWraps)
{
    struct FixedPulses : rb::IDualPulseRpmSensorHandler {
        void update() override {}
        double getRpm() const override { return 0.0; }
        double getPulseCount() const override { return count; }
        long getPulsesPerRevolution() const override { return 372; }
        long getDirection() const override { return -1; }
        double count = 0.0;
    } pulses;
    rb::test::ScriptedGearControl gears;
    // One chuck revolution is 372 * 2 = 744 pulses, the divisor behind all the expectations below.
    gears.ratio = 2.0;
    FailedChecks checks;
    rb::ChuckRotationMeasurement rotation(&pulses, &gears);

    pulses.count = 1000.0;
    rotation.reset();
    // Three revolutions down, from 1000 to -1232; a falling count is positive here.
    pulses.count = 1000.0 - 744.0 * 3;
    EXPECT_DOUBLE_EQ(3.0, rotation.getRevolutionsCountingDown());
    EXPECT_DOUBLE_EQ(1080.0, rotation.getDegreesCountingDown());

    pulses.count = 2147483647.0 - 47;
    rotation.reset();
    pulses.count = -2147483648.0 + 48;
    // The count rose by 96 across the upper end, and a rising count comes out negative.
    EXPECT_DOUBLE_EQ(-96.0 / 744.0, rotation.getRevolutionsCountingUp());
    pulses.count = -2147483648.0 + 10;
    rotation.reset();
    pulses.count = 2147483647.0 - 733;
    EXPECT_DOUBLE_EQ(1.0, rotation.getRevolutionsCountingDown()) << "744 pulses down across the lower end";

    // With a ratio of 0 there are no pulses per revolution to divide by, and the results are 0.0.
    gears.ratio = 0.0;
    EXPECT_EQ(0.0, rotation.getDegreesCountingUp());
    EXPECT_EQ(0.0, rotation.getRevolutionsCountingDown());

    gears.ratio = 2.0;
    // Far outside the 32-bit counter range, so no difference can be formed and both directions
    // give 0.0. The four zero results in this test file only two checks between them.
    pulses.count = 1e12;
    EXPECT_EQ(0.0, rotation.getRevolutionsCountingDown());
    EXPECT_EQ(0.0, rotation.getRevolutionsCountingUp());
    EXPECT_EQ((std::vector<std::string>{"ChuckRotationMeasurement@120", "ChuckRotationMeasurement@160"}),
              checks.texts());
}

/*
 * Checks the PI regulator by feeding it errors and comparing outputs worked out by hand. In
 * positional mode the output is gain times error plus an integral that grows by step time /
 * integration time * error; in incremental mode each update adds a change to the last output. Both
 * are held within limits, -1 and 1 unless set otherwise. The regulator keeps state between
 * updates, so the order of the calls in a test matters.
 */
#include "ZelBasic/PIRegulator.h"
#include "ZelBasicTest/FailedChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr bool positional = false;
constexpr bool incremental = true;

TEST(PIRegulatorTest, PositionalProportionalSaturationClearsTheIntegral)
{
    PIRegulator reg(10.0, 100.0, 2.0, positional);
    // The proportional part alone is 2, above the limit 1. An integral kept through this step
    // would be 10 / 100 * 1 = 0.1 and show up in the next output.
    EXPECT_DOUBLE_EQ(1.0, reg.update(1.0));
    // With no error the output is the integral itself.
    EXPECT_DOUBLE_EQ(0.0, reg.update(0.0));
}

TEST(PIRegulatorTest, PositionalIntegralIsHeldAtTheLimitItPasses)
{
    // K e = 0.5, each step adds 0.1 to the integral.
    PIRegulator reg(1.0, 10.0, 0.5, positional);
    double output = 0.0;
    for (int step = 0; step < 4; ++step) {
        output = reg.update(1.0);
        EXPECT_LT(output, 1.0);
    }
    // 0.5 + 4 * 0.1 = 0.9; the fifth step reaches the limit.
    EXPECT_DOUBLE_EQ(0.9, output);
    for (int step = 0; step < 50; ++step) {
        EXPECT_DOUBLE_EQ(1.0, reg.update(1.0));
    }
    // Unbounded, the integral would be 54 * 0.1 = 5.4 by now. Zero error shows that it stopped at
    // 1.
    EXPECT_DOUBLE_EQ(1.0, reg.update(0.0));

    // The same downwards.
    PIRegulator down(1.0, 10.0, 0.5, positional);
    for (int step = 0; step < 50; ++step) {
        down.update(-1.0);
    }
    EXPECT_DOUBLE_EQ(-1.0, down.update(0.0));
}

TEST(PIRegulatorTest, ResetAfterSaturationStartsFromScratch)
{
    PIRegulator reg(1.0, 10.0, 0.5, positional);
    for (int step = 0; step < 20; ++step) {
        reg.update(1.0);
    }
    reg.reset();
    EXPECT_DOUBLE_EQ(0.0, reg.getLastOutput());
    // 0.2 + 0.04 = 0.24, the result of a new regulator, so neither integral nor last output is
    // left over.
    EXPECT_DOUBLE_EQ(0.5 * 0.4 + 1.0 / 10.0 * 0.4, reg.update(0.4));
}

TEST(PIRegulatorTest, IncrementalModeAddsChangesOfTheError)
{
    // The huge integration time makes the integral part vanish. An error of 0.4 gives 0.25 * 0.4 =
    // 0.1, repeating it adds nothing, and falling to 0.2 takes away 0.05.
    PIRegulatorParams params(1e100, 0.25);
    PIRegulator reg(1.0, &params, incremental);
    EXPECT_DOUBLE_EQ(0.1, reg.update(0.4));
    EXPECT_DOUBLE_EQ(0.1, reg.update(0.4));
    EXPECT_DOUBLE_EQ(0.1, reg.update(0.4));
    EXPECT_DOUBLE_EQ(0.05, reg.update(0.2));

    reg.setLimits(0.5, 0.0);
    // The regulator reads the caller's struct, so the new gain counts at the next update: 0.05 +
    // 10 * (0.6 - 0.2) = 4.05, held at 0.5. The struct must outlive the regulator.
    params.gain = 10.0;
    EXPECT_DOUBLE_EQ(0.5, reg.update(0.6));
    EXPECT_DOUBLE_EQ(0.0, reg.update(0.0));
}

TEST(PIRegulatorTest, IncrementalModeIntegratesWithAFiniteIntegrationTime)
{
    PIRegulator reg(1.0, 4.0, 1.0, incremental);
    // The sums 1.25 and 1.5 would be cut at the default limit of 1.
    reg.setLimits(100.0, -100.0);
    EXPECT_DOUBLE_EQ(1.0 + 0.25, reg.update(1.0));
    EXPECT_DOUBLE_EQ(1.25 + 0.25, reg.update(1.0));
}

TEST(PIRegulatorTest, SetParametersReplacesUselessIntegrationTimes)
{
    PIRegulatorParams shared;
    PIRegulator reg(1.0, &shared, positional);
    struct Case {
        double given;
        double stored;
    };
    // Zero, NaN and values from 1000000 on are stored as 1e100, which practically switches the
    // integral off; 999999 is still kept. The result is written through to the shared struct.
    const Case cases[] = {{0.0, 1e100},
                          {1000000.0, 1e100},
                          {5e6, 1e100},
                          {std::numeric_limits<double>::quiet_NaN(), 1e100},
                          {999999.0, 999999.0},
                          {20.0, 20.0}};
    for (const Case& c : cases) {
        reg.setParameters(PIRegulatorParams(c.given, 3.0));
        EXPECT_EQ(c.stored, shared.integrationTime) << c.given;
        EXPECT_EQ(3.0, shared.gain);
    }
}

TEST(PIRegulatorTest, ZeroIntegrationTimeFromTheConstructorGivesNoIntegralAction)
{
    PIRegulator reg(1.0, 0.0, 0.5, positional);
    // The constructor keeps the zero as given, so update() itself has to avoid dividing by it.
    // What remains is the proportional part, 0.5 * 0.5 = 0.25.
    EXPECT_DOUBLE_EQ(0.0, reg.getParameters().integrationTime);
    EXPECT_DOUBLE_EQ(0.0, reg.update(0.0));
    EXPECT_DOUBLE_EQ(0.25, reg.update(0.5));
    EXPECT_DOUBLE_EQ(0.25, reg.update(0.5));
}

TEST(PIRegulatorTest, BadInputIsReportedAndKeepsTheState)
{
    FailedChecks asserts;
    PIRegulator reg(1.0, nullptr, positional);
    EXPECT_EQ(1u, asserts.reports().size());
    EXPECT_DOUBLE_EQ(1000000.0, reg.getParameters().integrationTime);

    PIRegulator pos(1.0, 10.0, 0.5, positional);
    EXPECT_DOUBLE_EQ(0.6, pos.update(1.0));
    // NaN gives the last output again and one report. The following 0.1 shows that the integral
    // holds just the one step from before.
    EXPECT_DOUBLE_EQ(0.6, pos.update(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(2u, asserts.reports().size());
    EXPECT_DOUBLE_EQ(0.1, pos.update(0.0));
}

} // namespace

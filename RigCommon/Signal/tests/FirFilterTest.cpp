/*
 * Checks the FIR filter's outputs against sums worked by hand, from rest, after preset and after
 * copying. The last test covers the refused lengths, where each constructor reports its own fixed
 * file name and line.
 */
#include "Signal/FirFilter.h"

#include <gtest/gtest.h>

#include <string>

#include "ZelBasic/AssertionFailure.h"

using rigc::signal::FirFilter;

TEST(FirFilterTest, LengthOnePassesTheInputThrough)
{
    FirFilter filter(1);
    EXPECT_DOUBLE_EQ(3.5, filter.filter(3.5));
    EXPECT_DOUBLE_EQ(-2.0, filter.filter(-2.0));
    EXPECT_DOUBLE_EQ(-2.0, filter.lastOutput());
}

TEST(FirFilterTest, ThreeEqualCoefficientsGiveTheRunningMeanFromRest)
{
    FirFilter filter({1.0 / 3, 1.0 / 3, 1.0 / 3}, 3);
    EXPECT_NEAR(1.0 / 3, filter.filter(1.0), 1e-12);
    EXPECT_NEAR(2.0 / 3, filter.filter(1.0), 1e-12);
    EXPECT_NEAR(1.0, filter.filter(1.0), 1e-12);
    // The window now holds 1, 1 and 4, whose mean is 2.
    EXPECT_NEAR(2.0, filter.filter(4.0), 1e-12);
}

TEST(FirFilterTest, PresetReachesTheSteadyStateOfEveryLength)
{
    const std::vector<double> b = {0.5, -0.25, 2.0, 0.125};
    for (std::uint32_t length = 1; length <= 4; ++length) {
        double gain = 0.0;
        for (std::uint32_t i = 0; i < length; ++i) {
            gain += b[i];
        }
        // The same four values serve each length, as the constructor takes just the first ones:
        // length 3 has gain 0.5 - 0.25 + 2 = 2.25 and settles at 6.75.
        FirFilter filter(b, length);
        filter.preset(3.0);
        EXPECT_DOUBLE_EQ(gain * 3.0, filter.filter(3.0)) << length;
        // A second equal output shows that the state no longer moves.
        EXPECT_DOUBLE_EQ(gain * 3.0, filter.filter(3.0)) << length;
    }
}

TEST(FirFilterTest, ACopyRunsApartFromItsOriginal)
{
    FirFilter original({0.5, 0.5}, 2);
    original.filter(2.0);
    FirFilter copy(original);
    // The copy took over z[1] = 1 from the original's first sample and adds 0.5 * 10.
    EXPECT_DOUBLE_EQ(1.0 + 5.0, copy.filter(10.0));
    // The original still holds its own history: half of 2.0.
    EXPECT_DOUBLE_EQ(1.0 + 2.0, original.filter(4.0));
    // The 5 comes from the copy's own sample 10; the original's 4 would have left 2.
    EXPECT_DOUBLE_EQ(5.0 + 0.0, copy.filter(0.0));
}

TEST(FirFilterTest, RefusesLengthZeroAndShortCoefficients)
{
    try {
        FirFilter filter(0);
        FAIL();
    } catch (const zel::assert::AssertGreaterFailure<std::uint32_t>& failure) {
        EXPECT_EQ("length", failure.getVariableName());
        EXPECT_EQ(0u, failure.getValue());
        EXPECT_STREQ("FirFilter.cpp", failure.getFile());
        EXPECT_EQ(29, failure.getLine());
    }
    try {
        // The length check comes before the size check, so this reports a zero length although b
        // has a value.
        FirFilter filter({1.0}, 0);
        FAIL();
    } catch (const zel::assert::AssertGreaterFailure<std::uint32_t>& failure) {
        EXPECT_STREQ("FirFilter.h", failure.getFile());
        EXPECT_EQ(26, failure.getLine());
    }
    EXPECT_THROW(FirFilter({1.0, 2.0}, 3), zel::assert::AssertLessEqualFailure<std::uint32_t>);
}

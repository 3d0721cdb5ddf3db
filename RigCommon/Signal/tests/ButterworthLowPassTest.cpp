/*
 * Checks the low-pass filter through its coefficients and through its outputs. The cases cover
 * pass-through after construction, a design at half Nyquist worked by hand, unit gain, the special
 * cut-off 0, a change of cut-off in mid-signal and the refused arguments. Failure checks also
 * compare the reported file and line, which are fixed constants in the code under test and do not
 * move when its lines do.
 */
#include "Signal/ButterworthLowPass.h"

#include <gtest/gtest.h>

#include <string>

#include "Signal/FilterUtil.h"

using rigc::signal::ButterworthLowPass;

namespace {

std::string describe(const zel::exception::BaseException& failure)
{
    std::string text;
    failure.describe(text);
    return text;
}

} // namespace

TEST(ButterworthLowPassTest, NewFiltersPassTheirInputThrough)
{
    for (std::uint32_t order : {1u, 2u}) {
        ButterworthLowPass filter(order);
        EXPECT_DOUBLE_EQ(1.0, filter.cutoff());
        EXPECT_DOUBLE_EQ(4.0, filter.filter(4.0)) << order;
        // A different second sample shows that the first left nothing in the state.
        EXPECT_DOUBLE_EQ(-7.0, filter.filter(-7.0)) << order;
    }
}

TEST(ButterworthLowPassTest, RefusesOrdersOutsideOneToTwo)
{
    EXPECT_THROW(ButterworthLowPass(0), zel::assert::AssertGreaterFailure<std::uint32_t>);
    try {
        // The base class accepts 3; the limit of 2 comes from the derived constructor.
        ButterworthLowPass filter(3);
        FAIL();
    } catch (const zel::assert::AssertLessEqualFailure<std::uint32_t>& failure) {
        EXPECT_EQ("order", failure.getVariableName());
        EXPECT_EQ(3u, failure.getValue());
        EXPECT_STREQ("ButterworthLowPass.cpp", failure.getFile());
        EXPECT_EQ(26, failure.getLine());
    }
}

TEST(ButterworthLowPassTest, FirstOrderAtHalfNyquist)
{
    ButterworthLowPass filter(1);
    filter.setCutoff(0.5);
    // tan(pi / 4) = 1 makes w = 4, hence b0 = 4 / 8 = 0.5 and a1 = 0 / 8 = 0.
    EXPECT_NEAR(4.0, rigc::signal::prewarp(0.5), 1e-12);
    EXPECT_NEAR(0.5, filter.b(0), 1e-12);
    EXPECT_NEAR(0.5, filter.b(1), 1e-12);
    EXPECT_NEAR(0.0, filter.a(1), 1e-12);
    EXPECT_DOUBLE_EQ(1.0, filter.a(0));
    // From rest the output is 0.5 * 2 = 1 and z[1] becomes 1, so the second output is 1 + 1 = 2.
    EXPECT_NEAR(1.0, filter.filter(2.0), 1e-12);
    EXPECT_NEAR(2.0, filter.filter(2.0), 1e-12);
}

TEST(ButterworthLowPassTest, UnitGainAtZeroFrequency)
{
    for (std::uint32_t order : {1u, 2u}) {
        for (double wc : {0.05, 0.3, 0.9}) {
            ButterworthLowPass filter(order);
            filter.setCutoff(wc);
            double gain = 0.0;
            for (std::uint32_t i = 0; i <= order; ++i) {
                gain += filter.b(i);
            }
            double poles = 0.0;
            for (std::uint32_t i = 0; i <= order; ++i) {
                poles += filter.a(i);
            }
            // The gain at zero frequency is the sum of b over the sum of a, so equal sums mean
            // gain 1.
            EXPECT_NEAR(poles, gain, 1e-12) << order << " " << wc;
            double y = 0.0;
            // Long enough to settle: at order 1 and cut-off 0.05, each step shrinks the remaining
            // error to about 0.854 of its size.
            for (int n = 0; n < 2000; ++n) {
                y = filter.filter(5.0);
            }
            EXPECT_NEAR(5.0, y, 1e-9) << order << " " << wc;
        }
    }
}

TEST(ButterworthLowPassTest, CutoffZeroHoldsOrContinuesTheTrend)
{
    ButterworthLowPass first(1);
    first.setCutoff(0.5);
    first.filter(3.0);
    first.filter(3.0);
    first.setCutoff(0.0);
    // The held value is the stored z[1], about 1.5 here, although the output before the change was
    // about 3.
    const double held = first.filter(100.0);
    EXPECT_DOUBLE_EQ(held, first.filter(-100.0));
    EXPECT_DOUBLE_EQ(held, first.filter(7.0));

    ButterworthLowPass second(2);
    second.setCutoff(0.5);
    second.filter(1.0);
    second.filter(2.0);
    second.setCutoff(0.0);
    const double y0 = second.filter(50.0);
    const double y1 = second.filter(-50.0);
    // The inputs are ignored and the outputs form a straight line: about 1.414, 3.213, 5.012.
    EXPECT_NEAR(2.0 * y1 - y0, second.filter(0.0), 1e-12);
}

TEST(ButterworthLowPassTest, ChangingTheCutoffKeepsTheState)
{
    ButterworthLowPass filter(2);
    filter.setCutoff(0.2);
    for (int n = 0; n < 200; ++n) {
        filter.filter(10.0);
    }
    // The settled state holds z[1] of about 9.33; the new b[0] of about 0.02 adds 0.2, so the next
    // output is about 9.53.
    filter.setCutoff(0.1);
    // From rest the first output of this cut-off would be 10 b[0].
    EXPECT_GT(filter.filter(10.0), 9.0);
    // These bounds show that a filter restarted from rest would fail the check above.
    EXPECT_GT(filter.b(0) * 10.0, 0.0);
    EXPECT_LT(filter.b(0) * 10.0, 1.0);
}

TEST(ButterworthLowPassTest, RefusesCutoffsOutsideTheClosedInterval)
{
    ButterworthLowPass filter(1);
    filter.setCutoff(0.25);
    const double b0 = filter.b(0);
    for (double wc : {1.5, -0.1}) {
        try {
            filter.setCutoff(wc);
            FAIL() << wc;
        } catch (const zel::assert::AssertWithinIntervalFailure<double>& failure) {
            EXPECT_EQ("wc", failure.getVariableName());
            EXPECT_DOUBLE_EQ(wc, failure.getValue());
            EXPECT_STREQ("ButterworthLowPass.cpp", failure.getFile());
            EXPECT_EQ(140, failure.getLine());
        }
    }
    // Both refused values must have left the cut-off and the design of 0.25 untouched.
    EXPECT_DOUBLE_EQ(0.25, filter.cutoff());
    EXPECT_DOUBLE_EQ(b0, filter.b(0));
    try {
        filter.setCutoff(1.5);
    } catch (const zel::assert::AssertWithinIntervalFailure<double>& failure) {
        const std::string text = describe(failure);
        EXPECT_NE(std::string::npos, text.find("'wc' must be in the interval [0, 1]: 1.5.")) << text;
    }
    // Both ends of the interval are allowed.
    EXPECT_NO_THROW(filter.setCutoff(0.0));
    EXPECT_NO_THROW(filter.setCutoff(1.0));
    EXPECT_THROW(rigc::signal::prewarp(1.01), zel::assert::AssertWithinIntervalFailure<double>);
    // Order 1 has coefficients 0 and 1, so 2 is the first index refused.
    EXPECT_THROW(filter.b(2), zel::assert::AssertIndexWithinBoundsFailure<std::uint32_t>);
}

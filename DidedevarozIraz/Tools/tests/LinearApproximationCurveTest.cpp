/*
 * Exercises the curve through its public calls while FailedChecks records the checks it reports.
 * One test covers interpolation and the answers outside the x range, the other the malformed
 * curves, which are reported but still constructed and usable.
 */
#include "Tools/LinearApproximationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "ZelBasicTest/FailedChecks.h"

namespace {

ZelVector<double> values(std::initializer_list<double> list)
{
    ZelVector<double> out(static_cast<long>(list.size()), 0.0);
    long i = 0;
    for (double value : list) {
        out[i++] = value;
    }
    return out;
}

} // namespace

TEST(LinearApproximationCurveTest, InterpolatesAndAnswersOutsideByItsModes)
{
    struct Case {
        std::int32_t below;
        std::int32_t above;
        double x;
        double y;
        std::int32_t checkLine; // 0: no failed check
    };
    // Between points the answer is linear: x 15 lies halfway from 10 to 20, so y is 100 + 0.5 *
    // 300 = 250. Above the last point, mode 0 holds 400 and mode 1 gives 0. An unknown mode or a
    // NaN gives 0 and one failed check.
    const Case cases[] = {
        {0, 0, 5, 50, 0},   {0, 0, 10, 100, 0}, {0, 0, 15, 250, 0}, {0, 0, 0, 0, 0},
        {0, 0, 20, 400, 0}, {1, 0, -1, 0, 0},   {0, 0, -1, 0, 0},   {0, 0, 25, 400, 0},
        {0, 1, 25, 0, 0},   {7, 0, -1, 0, 124}, {0, 7, 25, 0, 142}, {0, 0, std::nan(""), 0, 164},
    };
    for (const Case& c : cases) {
        LinearApproximationCurve curve(values({0, 10, 20}), values({0, 100, 400}), c.below, c.above);
        ASSERT_TRUE(curve.isValid());
        FailedChecks checks;
        EXPECT_DOUBLE_EQ(c.y, curve.getY(c.x)) << c.x << " " << c.below << " " << c.above;
        const std::vector<std::string> expected = c.checkLine == 0
            ? std::vector<std::string>{}
            : std::vector<std::string>{"LinearApproximationCurve@" + std::to_string(c.checkLine)};
        EXPECT_EQ(expected, checks.texts()) << c.x;
    }
}

TEST(LinearApproximationCurveTest, InvalidFormsAreReportedAndBuiltAllTheSame)
{
    FailedChecks checks;
    LinearApproximationCurve two(values({0, 10}), values({0, 100}), 0, 0);
    EXPECT_EQ(1u, checks.count());
    EXPECT_FALSE(two.isValid());
    // Two points are too few to be valid, yet getY still interpolates between them.
    EXPECT_DOUBLE_EQ(50.0, two.getY(5));

    LinearApproximationCurve sized(3, 2, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"LinearApproximationCurve@51", "LinearApproximationCurve@34"}), checks.texts());
    EXPECT_FALSE(sized.isValid());

    LinearApproximationCurve curve(3, 3, 0, 0);
    curve.setX(values({0, 10, 20}));
    curve.setY(values({0, 100, 400}));
    EXPECT_TRUE(curve.isValid());
    checks.clear();
    // Lists whose length differs from the curve's 3 points are reported and dropped, so the
    // earlier points still give 250 at x 15.
    curve.setX(values({0, 10}));
    curve.setY(values({1, 2, 3, 4}));
    EXPECT_EQ((std::vector<std::string>{"LinearApproximationCurve@103", "LinearApproximationCurve@89"}),
              checks.texts());
    EXPECT_DOUBLE_EQ(250.0, curve.getY(15));

    // A repeated x makes the curve invalid although the length fits. At x 10 the answer is then
    // 100, from the first of the two points, not 400.
    curve.setX(values({0, 10, 10}));
    EXPECT_FALSE(curve.isValid());
    checks.clear();
    EXPECT_DOUBLE_EQ(0.0, curve.getY(10) - 100.0);
}

// The learnt current-to-velocity curve of a cylinder and the measurement
// window.
#include <gtest/gtest.h>

#include <cmath>

#include "Pos/CylinderCalibrationData.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

// A curve for direction 1 that starts at 300 and passes 330 at 0.01 and 360 at 0.03. Direction -1
// stays without data.
CylinderCalibrationData twoPoints()
{
    CylinderCalibrationData data;
    data.setStartCurrent(1, 300);
    data.addPoint(1, 330, 0.01);
    data.addPoint(1, 360, 0.03);
    return data;
}

} // namespace

TEST(CylinderCalibrationDataTest, TheCurveRunsThroughTheStartAndThePoints)
{
    const CylinderCalibrationData data = twoPoints();
    // Between points the current is interpolated: 0.02 lies midway between 330 and 360, 0.005
    // midway between 300 and 330. Beyond the last point its slope goes on, so 0.04 adds another 15
    // to 360.
    const struct {
        double velocity;
        std::int32_t current;
    } cases[] = {{0.02, 345}, {0.04, 375}, {0.0, 300}, {0.005, 315}, {0.01, 330}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.current, data.getCurrent(1, c.velocity)) << c.velocity;
    }
    EXPECT_EQ(0, data.getCurrent(-1, 0.02));
    // The next current lies 30 above the last point, the same distance as between the two points.
    // With no points it is the start current itself.
    EXPECT_EQ(390, data.getNextCurrent(1));
    CylinderCalibrationData empty;
    empty.setStartCurrent(1, 300);
    EXPECT_EQ(300, empty.getNextCurrent(1));

    FailedChecks checks;
    // Direction 0 is neither 1 nor -1: the result is 0 and one check fails.
    EXPECT_EQ(0, data.getCurrent(0, 0.02));
    EXPECT_EQ(1u, checks.count());
}

TEST(CylinderCalibrationDataTest, APointReplacesThoseOfTheSameVelocity)
{
    CylinderCalibrationData data = twoPoints();
    // The new 400 takes the place of 360, which had the same velocity. The 290 below the start
    // current and the 420 without motion leave no point behind.
    data.addPoint(1, 400, 0.0300);
    data.addPoint(1, 290, 0.02);
    data.addPoint(1, 420, 0.0);
    const ZelMap<long, double>& points = data.getPoints(1);
    ASSERT_EQ(2, points.getCount());
    EXPECT_EQ(330, points.getKeyAt(0));
    EXPECT_EQ(400, points.getKeyAt(1));
}

TEST(CylinderCalibrationDataTest, CompletionByVelocityCurrentOrPointCount)
{
    const auto withHighest = [](int current, double velocity) {
        CylinderCalibrationData data;
        data.setStartCurrent(1, 300);
        data.addPoint(1, current, velocity);
        return data.isComplete(0.05, 800, 1);
    };
    // With a target of 0.05, a velocity of 0.046 is enough and 0.044 is not; a current of 800
    // completes the curve at any of these speeds.
    EXPECT_TRUE(withHighest(700, 0.046));
    EXPECT_TRUE(withHighest(800, 0.01));
    EXPECT_FALSE(withHighest(700, 0.044));

    CylinderCalibrationData full;
    // The last of the twenty points is 329 at 0.02, far from both limits, so the number of points
    // decides.
    for (int i = 0; i < 20; ++i) {
        full.addPoint(1, 310 + i, 0.001 * (i + 1));
    }
    EXPECT_TRUE(full.isComplete(0.05, 800, 1));
    EXPECT_FALSE(full.isComplete(0.05, 800, -1));

    full.setStartCurrent(-1, 320);
    // Direction 0 clears both directions, start currents included.
    full.clear(0);
    EXPECT_FALSE(full.hasStartCurrent(-1));
    EXPECT_EQ(0, full.getPoints(1).getCount());
}

TEST(MeasurementsBufferTest, TheWindowKeepsItsNewestValues)
{
    MeasurementsBuffer buffer;
    buffer.init(5);
    for (double x : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0}) {
        buffer.add(x);
    }
    // The sixth value overwrites the slot of the oldest, so index 0 gives 6.0 and index 1 still
    // 2.0: the index is a slot, not an age.
    EXPECT_EQ(6.0, buffer.getValue(0));
    EXPECT_EQ(2.0, buffer.getValue(1));
    EXPECT_EQ(20.0, buffer.getSum());
    EXPECT_EQ(4.0, buffer.getMean());
    // The squared deviations of 2 to 6 from 4 add up to 10; divided by all five values that is 2.
    EXPECT_NEAR(std::sqrt(2.0), buffer.getStdDev(), 1e-12);
    // A new size also empties the window.
    buffer.resize(12);
    EXPECT_EQ(12, buffer.getSize());
    EXPECT_EQ(0.0, buffer.getSum());
}

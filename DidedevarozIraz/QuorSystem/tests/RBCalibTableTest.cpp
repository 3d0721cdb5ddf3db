// The calibration table's lookups: inside, at and beyond its points, flat
// segments, negative results, and a table without two points.
#include "QuorSystem/RBCalibTable.h"

#include <gtest/gtest.h>

#include "ZelBasicTest/FailedChecks.h"

namespace {

// Builds five points with rising x, so the segments climb by 5/1.5, 5/3.5, 1 and 80/48 per unit of
// x.
RBCalibTable flowTable()
{
    RBCalibTable table(5);
    const double xs[] = {1, 2.5, 6, 11, 59};
    const double ys[] = {5, 10, 15, 20, 100};
    for (int i = 0; i < 5; ++i) {
        table.setX(xs[i], i);
        table.setY(ys[i], i);
    }
    return table;
}

} // namespace

TEST(RBCalibTableTest, LookupsAlongTheSegments)
{
    const RBCalibTable table = flowTable();
    struct Case {
        double x;
        double y;
    };
    // 3.4 lies 0.9 past the point (2.5, 10), in a segment that rises 5 over 3.5. 107 lies 48 past
    // the last point, and the last slope of 80/48 carries 100 on to 180. At -100 the first slope
    // would give about -332, which comes back as 0.
    const Case cases[] = {
        {3.4, 10 + 0.9 * 5 / 3.5}, {1.0, 5.0},  {2.5, 10.0},    {59.0, 100.0},
        {0.5, 5 - 0.5 * 5 / 1.5},  {107, 180},  {-100.0, 0.0}, // extrapolated; a negative result is 0
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.y, table.lookupY(c.x), 1e-9) << c.x;
    }
    // The inverse lookup takes the first case's y back to its x.
    EXPECT_NEAR(3.4, table.lookupX(10 + 0.9 * 5 / 3.5), 1e-9);
    EXPECT_TRUE(table.isValid());
}

TEST(RBCalibTableTest, EqualXGivesAFlatSegmentAndIndexesOutsideAreIgnored)
{
    RBCalibTable table(2);
    EXPECT_FALSE(table.isValid()); // all points 1.0
    table.setY(7.0, 1);
    EXPECT_DOUBLE_EQ(7.0, table.lookupY(3.0)); // slope 0 through the second point
    // Index 2 is the first one past a table of two points.
    table.setX(5.0, 2);
    table.setY(5.0, -1);
    EXPECT_DOUBLE_EQ(0.0, table.getX(2));
    EXPECT_DOUBLE_EQ(0.0, table.getY(-1));
}

TEST(RBCalibTableTest, TooFewPointsAreReportedAndLookUpNothing)
{
    for (const int points : {1, 0, -3}) {
        // Stands before the table, so that it catches the report made during construction.
        FailedChecks checks;
        RBCalibTable table(points);
        EXPECT_EQ(std::vector<std::string>{"DFCFlowActuationCalc(" + std::to_string(points) + ")@29"}, checks.texts())
            << points;
        table.setX(2.0, 0);
        EXPECT_DOUBLE_EQ(0.0, table.lookupY(2.0));
        EXPECT_DOUBLE_EQ(0.0, table.lookupX(1.0));
    }
}

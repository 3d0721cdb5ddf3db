// The pipe loader's lever adapters over the real lever and remote items.
#include "DrillControl/PipeLoaderLeverAdapters.h"

#include <gtest/gtest.h>

#include "DrillTest/DrillTestDatabase.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"

namespace {

using namespace rb::pipeloader;

// Checks how a lever's x and y become a position code, then writes lever items to the test
// database and reads them back through the adapters. The items hold percent while the adapters
// return fractions, so 90.0 becomes 0.9. An adapter gives the values of its last read(), so the
// items have to be written before that call.
DataBaseIdent pipeLoaderItem(std::int32_t id, std::int32_t index)
{
    return DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, index);
}

} // namespace

TEST(PipeLoaderLeverTest, PositionCodes)
{
    struct Case {
        double x;
        double y;
        int code;
        bool single;
    };
    // The codes fit three per x column, from far positive (0 to 2) to far negative (12 to 14), and
    // within a column positive, centred and negative y. For -0.5 and 0.5 that is column 3, row 0:
    // code 9. A deflection of 0.05 still counts as centred, 0.06 does not; a lever centred on both
    // axes is not single-axis.
    const Case cases[] = {{0.9, 0, 1, true},   {0.05, 0.05, 7, false}, {-0.5, 0.5, 9, false}, {0, -0.06, 8, true},
                          {0.5, 0, 4, true},   {-0.9, 0, 13, true},    {-0.06, 0, 10, true},  {0, 0.06, 6, true},
                          {0.81, 0.2, 0, false}, {-0.81, -0.2, 14, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.code, leverPositionCode(c.x, c.y)) << c.x << " " << c.y;
        EXPECT_EQ(c.single, isSingleAxisCode(c.code)) << c.code;
    }
}

TEST(PipeLoaderLeverTest, AdaptersReadTheirLevers)
{
    DataBaseAccess& db = rb::test::DrillTestDatabase::access();
    db.setFloat(pipeLoaderItem(DBI_LEVER_V_X, 0), 90.0);
    db.setFloat(pipeLoaderItem(DBI_LEVER_V_Y, 0), 0.0);
    db.setFloat(pipeLoaderItem(DBI_LEVER_V_Z, 0), -80.0);
    LeverLeftAdaperOpPanel panel;
    EXPECT_TRUE(panel.read());
    EXPECT_DOUBLE_EQ(0.9, panel.getX());
    EXPECT_EQ(-1, panel.getZDirection());
    EXPECT_TRUE(panel.isSingleAxis());

    db.setBool(DataBaseIdent::own(DBI_REMOTEPANEL_IN_CRANE_MODE), false);
    db.setFloat(pipeLoaderItem(DBI_REMOTE_LEVER_V_X, 0), -50.0);
    db.setFloat(pipeLoaderItem(DBI_REMOTE_LEVER_V_Y, 0), 50.0);
    // Index 1 is the second lever, which only the pair adapter is asked for.
    db.setFloat(pipeLoaderItem(DBI_REMOTE_LEVER_V_X, 1), 0.0);
    db.setFloat(pipeLoaderItem(DBI_REMOTE_LEVER_V_Y, 1), -30.0);
    db.setBool(pipeLoaderItem(DBI_REMOTE_IN_DK26, 0), true);
    LeverPairAdaperHetronicSmall remote;
    LeverLeftAdaperRemotePanel left;
    // The first lever reads alike on both remote panels.
    for (ILeverLeft* first : {static_cast<ILeverLeft*>(&remote), static_cast<ILeverLeft*>(&left)}) {
        EXPECT_TRUE(first->read());
        EXPECT_DOUBLE_EQ(-0.5, first->getX());
        EXPECT_DOUBLE_EQ(0.5, first->getY());
        EXPECT_FALSE(first->isSingleAxis());
        // Here the z direction comes from a digital input, not from a z value as on the panel.
        EXPECT_EQ(1, first->getZDirection());
    }
    EXPECT_DOUBLE_EQ(-0.3, remote.getRightY());
    EXPECT_TRUE(remote.isRightSingleAxis());
}

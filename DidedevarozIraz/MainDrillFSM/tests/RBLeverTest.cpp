// The drill lever's position codes and scaled commands, and the lever
// status of the operator place, over the real items of the test database.
#include "MainDrillFSM/RBLever.h"

#include <gtest/gtest.h>

#include "DrillTest/DrillTestDatabase.h"
#include "MainDrillFSM/LeverStatus.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/datapoint/DbDatapointServer.h"

namespace {

class RBLeverTest : public ::testing::Test {
protected:
    RBLeverTest() : db(rb::test::DrillTestDatabase::access())
    {
        db.setLong(DataBaseIdent::own(DBI_CONNECTED_LEVER_ERROR), 0);
    }

    // The axes of a unit in percent.
    void set(std::int32_t unit, double x, double y, double z = 0.0)
    {
        db.setFloat(DataBaseIdent(DBI_LEVER_V_X, -3, unit), x);
        db.setFloat(DataBaseIdent(DBI_LEVER_V_Y, -3, unit), y);
        db.setFloat(DataBaseIdent(DBI_LEVER_V_Z, -3, unit), z);
    }

    DataBaseAccess& db;
};

} // namespace

TEST_F(RBLeverTest, PositionCodesWithStrictBounds)
{
    struct Case {
        double x;
        double y;
        int code;
    };
    const Case cases[] = {
        {0, 0, 7},        {80, 0, 4},     {80.01, 0, 1},  {5, 0, 7},     {5.01, 0, 4},   {-5, 0, 7},
        {-5.01, 0, 10},   {-80, 0, 10},   {-80.01, 0, 13}, {0, 5, 7},    {0, 5.01, 6},   {0, -5, 7},
        {0, -5.01, 8},    {90, 50, 0},    {50, 50, 3},    {-50, 50, 9},  {-90, 50, 12},  {90, -50, 2},
        {50, -50, 5},     {-50, -50, 11}, {-90, -50, 14},
    };
    RBLever lever(1);
    EXPECT_EQ(7, lever.getPosition());
    EXPECT_FALSE(lever.isValid());
    for (const Case& c : cases) {
        set(1, c.x, c.y);
        EXPECT_TRUE(lever.update());
        EXPECT_EQ(c.code, lever.getPosition()) << c.x << " " << c.y;
    }
}

TEST_F(RBLeverTest, ScaledCommands)
{
    struct Case {
        const char* what;
        double percent;
        int min;
        int max;
        int feed;
        int rotation;
    };
    const Case cases[] = {
        {"dead band", 4, 100, 1000, 0, 0},
        {"half", 50, 100, 1000, 550, 550},
        {"full", 100, 100, 1000, 1000, 1000},
        {"full backwards", -100, 100, 1000, -1000, -1000},
        {"just outside the band", 5, 100, 1000, 145, 145},
        {"max below min", 50, 500, 200, 500, 500},
        {"max below min and not above 0", 50, 500, -200, 500, 150},
    };
    RBLever lever(2);
    for (const Case& c : cases) {
        set(2, c.percent, c.percent);
        lever.update();
        EXPECT_EQ(c.feed, lever.getScaledFeed(c.min, c.max)) << c.what;
        EXPECT_EQ(c.rotation, lever.getScaledRotation(c.min, c.max)) << c.what;
    }
    set(2, 0, 0, 0);
    lever.update();
    EXPECT_EQ(-100, lever.getScaledZ(100, 1000));
    set(2, 0, 0, 50);
    lever.update();
    EXPECT_EQ(550, lever.getScaledZ(100, 1000));
    EXPECT_EQ(0, lever.getZDirection());
    set(2, 0, 0, 51);
    lever.update();
    EXPECT_EQ(1, lever.getZDirection());
}

TEST_F(RBLeverTest, AConnectionErrorOfItsUnitMakesItInvalidAndCentred)
{
    set(0, 50, 50);
    set(1, 50, 50);
    db.setLong(DataBaseIdent::own(DBI_CONNECTED_LEVER_ERROR), 256);
    RBLever unit0(0);
    RBLever unit1(1);
    EXPECT_TRUE(unit0.update());
    EXPECT_FALSE(unit1.update());
    EXPECT_EQ(7, unit1.getPosition());
    EXPECT_TRUE(unit1.isNeutral());
    EXPECT_EQ(0, unit1.getScaledFeed(100, 1000));
    EXPECT_EQ(3, unit0.getPosition());

    FailedChecks checks;
    RBLever outside(9);
    EXPECT_EQ(std::vector<std::string>{"LeverData@38"}, checks.texts()) << "a unit above 3 is clamped";
}

TEST_F(RBLeverTest, LeverStatusFollowsThePlaceHoldingTheLevers)
{
    zel::datapoint::DbDatapointServer server(&db, ProcessIdent(-134), nullptr);
    ruDedu::LeverStatus status(server);
    const DataBaseIdent place = DataBaseIdent::own(-29);
    db.setBool(DataBaseIdent::own(DBI_LEV_OP_IS_CENTERED), false);
    db.setBool(DataBaseIdent(DBI_LEV_OP_IS_CENTERED, -3, 1), true);
    db.setBool(DataBaseIdent(DBI_LEV_OP_IS_CENTERED, -3, 2), true);
    struct Case {
        std::int32_t place;
        bool centred;
    };
    const Case cases[] = {{-2, true}, {-1, true}, {0, false}, {1, true}, {2, true}, {3, false}, {7, false}};
    for (const Case& c : cases) {
        db.setLong(place, c.place);
        FailedChecks checks;
        EXPECT_EQ(c.centred, status.isCentered()) << c.place;
        EXPECT_EQ(0u, checks.count()) << c.place;
    }
}

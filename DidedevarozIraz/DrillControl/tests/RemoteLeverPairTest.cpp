// The radio-remote lever pair over the real remote items of the test
// database.
#include "DrillControl/RemoteLeverPair.h"

#include <gtest/gtest.h>

#include "DrillTest/DrillTestDatabase.h"
#include "RBInterface/RigDataPointIds.h"

namespace {

class RemoteLeverPairTest : public ::testing::Test {
protected:
    RemoteLeverPairTest() : db(rb::test::DrillTestDatabase::access()) { setCrane(false); }

    void set(std::int32_t lever, double x, double y)
    {
        db.setFloat(DataBaseIdent(DBI_REMOTE_LEVER_V_X, -3, lever), x * 100.0);
        db.setFloat(DataBaseIdent(DBI_REMOTE_LEVER_V_Y, -3, lever), y * 100.0);
    }
    void setCrane(bool on) { db.setBool(DataBaseIdent::own(DBI_REMOTEPANEL_IN_CRANE_MODE), on); }

    DataBaseAccess& db;
};

} // namespace

TEST_F(RemoteLeverPairTest, CodesAndProportionalValues)
{
    struct Case {
        double x;
        double y;
        int code;
        double value;
    };
    const Case cases[] = {
        {0.85, 0.5, 0, 100.0},        {0.5, 0, 4, 400.0 / 9},       {0.05, -0.05, 7, 0.0},
        {0, -0.2, 8, 100.0 / 3},      {0.5, 0.5, 3, 400.0 / 7},     {0, 0.55, 6, 50.0},
        {-0.55, 0, 10, 50.0},         {-0.9, -0.5, 14, 800.0 / 9},  {0.8, 0, 4, 700.0 / 9},
        {-0.8, 0.2, 9, 700.0 / 9},    {0.1, 0.1, 7, 0.0},           {1.0, -1.0, 2, 100.0},
    };
    RemoteLeverPair remote;
    EXPECT_EQ(7, remote.getFirstLeverCode());
    for (const Case& c : cases) {
        set(0, c.x, c.y);
        set(1, c.x, c.y);
        EXPECT_TRUE(remote.update());
        EXPECT_EQ(c.code, remote.getFirstLeverCode()) << c.x << " " << c.y;
        EXPECT_NEAR(c.value, remote.getFirstLeverProportional(), 1e-3) << c.x << " " << c.y;
        EXPECT_EQ(c.code, remote.getSecondLeverCode(false));
        EXPECT_NEAR(c.value, remote.getSecondLeverProportional(), 1e-3);
    }
}

TEST_F(RemoteLeverPairTest, TheSecondLeverAnswersOnlyInTheExpectedCraneMode)
{
    RemoteLeverPair remote;
    set(0, 0.5, 0);
    set(1, 0.5, 0.5);
    setCrane(true);
    remote.update();
    EXPECT_EQ(7, remote.getSecondLeverCode(false));
    EXPECT_EQ(3, remote.getSecondLeverCode(true));
    EXPECT_DOUBLE_EQ(0.0, remote.getSecondLeverProportional());
    EXPECT_EQ(0, remote.scaleSecondLeverX(100, 50, false));
    EXPECT_TRUE(remote.areLeversValid(false));
    EXPECT_FALSE(remote.areLeversNeutral(true));
    // A reading in the wrong mode clears the stored value.
    EXPECT_DOUBLE_EQ(0.0, remote.getSecondLeverX(false));
    EXPECT_DOUBLE_EQ(0.0, remote.getSecondLeverX(true));

    setCrane(false);
    remote.update();
    EXPECT_NEAR(0.5, remote.getSecondLeverX(false), 1e-6);
    EXPECT_EQ(100, remote.scaleSecondLeverX(100, 50, false));
    EXPECT_EQ(300, remote.scaleSecondLeverX(100, 500, false));
    set(1, -0.5, 0);
    remote.update();
    EXPECT_EQ(-300, remote.scaleSecondLeverX(100, 500, false));
    // First lever at code 4, 44.4 percent.
    EXPECT_EQ(100 + static_cast<int>(400.0 / 9 * 400 / 100), remote.scaleFirstLever(100, 500));
    set(0, 0, 0);
    remote.update();
    EXPECT_EQ(0, remote.scaleFirstLever(100, 500));
    EXPECT_FALSE(remote.areLeversNeutral(false));
}

TEST_F(RemoteLeverPairTest, ButtonsGiveTheLeverDirection)
{
    const DataBaseIdent a = DataBaseIdent::own(DBI_REMOTEPANEL_IN_CRANE_MODE);
    RemoteLeverPair remote;
    set(0, 0, 0);
    set(1, 0, 0);
    remote.setFirstLeverButtons(a, DataBaseIdent::own(DBI_LEV_OP_IS_CENTERED));
    db.setBool(DataBaseIdent::own(DBI_LEV_OP_IS_CENTERED), true);
    setCrane(false);
    remote.update();
    EXPECT_EQ(-1, remote.getFirstLeverButtonDirection());
    setCrane(true);
    remote.update();
    EXPECT_EQ(1, remote.getFirstLeverButtonDirection());
    EXPECT_FALSE(remote.areLeversNeutral(false));
    setCrane(false);
}

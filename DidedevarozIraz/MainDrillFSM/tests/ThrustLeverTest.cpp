// The thrust lever: the step sizes from the valve current ranges, and the
// lever state machine over the real digital lever items on a manual tick.
#include <gtest/gtest.h>

#include "Base/items/BaseDbTable.h"
#include "DrillTest/DrillTestDatabase.h"
#include "MainDrillFSM/RBThrustLeverFSM.h"
#include "MainDrillFSM/ThrustLeverChangeSpeed.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/InMemoryDatapoints.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

// The base item DBI_ALLOC_BY_OP_NO.

struct ChangeSpeedPoints {
    ChangeSpeedPoints()
        : pressureMin(rigc::test::makeLongDatapoint(DBI_DRI_FEED_PRES_MIN_CURRENT)),
          pressureMax(rigc::test::makeLongDatapoint(DBI_DRI_FEED_PRES_MAX_CURRENT)),
          flowMin(rigc::test::makeLongDatapoint(DBI_DRI_FEED_FLOW_MIN_CURRENT)),
          flowMax(rigc::test::makeLongDatapoint(DBI_DRI_FEED_FLOW_MAX_CURRENT)),
          speed(*pressureMin, *pressureMax, *flowMin, *flowMax)
    {
    }
    std::unique_ptr<rigc::test::InMemoryDatapoint<zel::datapoint::LongDatapoint>> pressureMin;
    std::unique_ptr<rigc::test::InMemoryDatapoint<zel::datapoint::LongDatapoint>> pressureMax;
    std::unique_ptr<rigc::test::InMemoryDatapoint<zel::datapoint::LongDatapoint>> flowMin;
    std::unique_ptr<rigc::test::InMemoryDatapoint<zel::datapoint::LongDatapoint>> flowMax;
    ThrustLeverChangeSpeed speed;
};

} // namespace

TEST(ThrustLeverChangeSpeedTest, StepsFollowTheCurrentRanges)
{
    ChangeSpeedPoints points;
    EXPECT_EQ(0.0, points.speed.getPressureStep(false));
    EXPECT_EQ(0.0, points.speed.getFastFlowStep());
    points.pressureMin->set(300);
    points.pressureMax->set(600);
    EXPECT_NEAR(0.6667, points.speed.getPressureStep(false), 1e-4);
    EXPECT_NEAR(0.6667, points.speed.getPressureStep(true), 1e-4);
    EXPECT_NEAR(1.3333, points.speed.getFastPressureStep(true), 1e-4);
    EXPECT_EQ(0.0, points.speed.getFlowStep());
    points.flowMin->set(300);
    points.flowMax->set(400);
    EXPECT_DOUBLE_EQ(2.0, points.speed.getFlowStep());
    EXPECT_DOUBLE_EQ(4.0, points.speed.getFastFlowStep());
    points.pressureMax->set(300); // an empty range keeps the steps
    EXPECT_NEAR(0.6667, points.speed.getPressureStep(false), 1e-4);
    points.flowMax->set(200);
    EXPECT_DOUBLE_EQ(2.0, points.speed.getFlowStep());
}

namespace {

class ThrustLeverFsmTest : public ::testing::Test {
protected:
    ThrustLeverFsmTest() : db(rb::test::DrillTestDatabase::access())
    {
        ManualTickCount::set(1000);
        points.pressureMin->set(300);
        points.pressureMax->set(600);
        points.flowMin->set(300);
        points.flowMax->set(600);
        db.setLong(item(BaseDbTable::DBI_ALLOC_BY_OP_NO), 0); // set 0: element 1 of the lever items
        lever(0);
        db.setLong(item(DBI_DIGLEV_BUTTON, 1), 0);
        db.setFloat(item(DBI_THRUST_LEVER_FEED_PRES), 50.0);
        db.setFloat(item(DBI_THRUST_LEVER_FEED_FLOW), 20.0);
        db.setBool(item(DBI_RB_SECOND_FUNCTION_PRESSED), false);
        db.setBool(item(DBI_DRI_DRILL_FEED_CONTROL_ON), false);
        db.setLong(item(DBI_DRI_REAMING_ON), 0);
        fsm = std::make_unique<RBThrustLeverFSM>(&points.speed, true, &ManualTickCount::ticks);
        fsm->enable();
    }

    static DataBaseIdent item(std::int32_t id, std::int32_t element = 0) { return DataBaseIdent(id, -3, element); }
    // 0 neutral, 1 right, 2 left, 3 up, 4 down.
    void lever(int position)
    {
        static const int xs[] = {0, 0, 0, 1, 2};
        static const int ys[] = {0, 1, 2, 0, 0};
        db.setLong(item(DBI_DIGLEV_X, 1), xs[position]);
        db.setLong(item(DBI_DIGLEV_Y, 1), ys[position]);
    }
    void cycle(std::uint32_t ms, bool locked = false, bool feedRunning = true)
    {
        ManualTickCount::pass(ms);
        fsm->cycle(locked, locked, feedRunning);
    }
    double itemValue(std::int32_t id, std::int32_t element = 0)
    {
        bool ok = false;
        return db.getFloat(item(id, element), ok);
    }

    DataBaseAccess& db;
    ChangeSpeedPoints points;
    std::unique_ptr<RBThrustLeverFSM> fsm;
};

} // namespace

TEST_F(ThrustLeverFsmTest, OneStepOnAShortPushThenRepeatsAfterHalfASecond)
{
    EXPECT_EQ(fsm->state(RBThrustLeverFSM::kNeutral), fsm->getCurrentState());
    lever(3);
    cycle(10);
    EXPECT_NEAR(50.6667, fsm->getPressure(), 1e-4);
    cycle(490);
    EXPECT_NEAR(50.6667, fsm->getPressure(), 1e-4);
    lever(0);
    cycle(20);
    EXPECT_NEAR(50.6667, fsm->getPressure(), 1e-4);
    EXPECT_NEAR(50.6667, itemValue(DBI_THRUST_LEVER_FEED_PRES), 1e-4);

    lever(3);
    cycle(10);
    cycle(501);
    cycle(10);
    EXPECT_NEAR(50.6667 + 0.6667 + 2 * 1.3333, fsm->getPressure(), 1e-3);
    fsm->setPressure(99.5);
    cycle(10);
    EXPECT_DOUBLE_EQ(100.0, fsm->getPressure());
}

TEST_F(ThrustLeverFsmTest, ChangesDirectionWithoutPassingNeutral)
{
    lever(3);
    cycle(10);
    lever(1);
    cycle(10);
    EXPECT_EQ(fsm->state(RBThrustLeverFSM::kRight), fsm->getCurrentState());
    EXPECT_NEAR(20.0 - 0.6667, fsm->getFlow(), 1e-4);
    lever(2);
    cycle(10);
    EXPECT_NEAR(20.0, fsm->getFlow(), 1e-4);
    lever(4);
    cycle(10);
    EXPECT_NEAR(50.0, fsm->getPressure(), 1e-4);
}

TEST_F(ThrustLeverFsmTest, LocksFeedAndButtonGateTheChanges)
{
    lever(3);
    cycle(10, true);
    EXPECT_EQ(fsm->state(RBThrustLeverFSM::kNeutral), fsm->getCurrentState());
    cycle(10, false, false); // no feed, no button
    EXPECT_DOUBLE_EQ(50.0, fsm->getPressure());
    db.setLong(item(DBI_DIGLEV_BUTTON, 1), 1);
    cycle(10, false, false);
    EXPECT_NEAR(50.6667, fsm->getPressure(), 1e-4);
    fsm->disable();
    lever(4);
    cycle(10);
    EXPECT_EQ(fsm->state(RBThrustLeverFSM::kUp), fsm->getCurrentState());
}

TEST_F(ThrustLeverFsmTest, SecondFunctionChangesTheOrderedValuesWithinTheirRange)
{
    db.setBool(item(DBI_RB_SECOND_FUNCTION_PRESSED), true);
    db.setBool(item(DBI_DRI_DRILL_FEED_CONTROL_ON), true);
    db.setLong(item(DBI_DRI_REAMING_ON), 1);
    db.setFloat(item(DBI_DRI_BFC_USER_MAX_WOB, 1), 100.0);
    db.setFloat(item(DBI_DRI_BFC_ORDERED_WOB, 1), 50.0);
    db.setFloat(item(DBI_DRI_PRC_USER_MAX_PEN_RATE_MHOUR, 1), 1.0);
    db.setFloat(item(DBI_DRI_PRC_ORDERED_PEN_RATE, 1), 0.05f);
    ASSERT_TRUE(fsm->isSecondFunctionActive());

    lever(3);
    cycle(10, true, false); // locked and not feeding: the second function still works
    EXPECT_DOUBLE_EQ(51.0, itemValue(DBI_DRI_BFC_ORDERED_WOB, 1));
    cycle(501, true, false);
    EXPECT_DOUBLE_EQ(56.0, itemValue(DBI_DRI_BFC_ORDERED_WOB, 1));
    EXPECT_DOUBLE_EQ(50.0, fsm->getPressure());

    lever(1);
    cycle(10, true, false); // 0.05 - 0.1 is below 0: not written
    EXPECT_NEAR(0.05, itemValue(DBI_DRI_PRC_ORDERED_PEN_RATE, 1), 1e-6);
    db.setFloat(item(DBI_DRI_PRC_ORDERED_PEN_RATE, 1), 0.95);
    lever(2);
    cycle(10, true, false); // 1.05 is not below the maximum 1.0
    EXPECT_NEAR(0.95, itemValue(DBI_DRI_PRC_ORDERED_PEN_RATE, 1), 1e-6);
    db.setFloat(item(DBI_DRI_PRC_ORDERED_PEN_RATE, 1), 0.5);
    lever(1);
    cycle(10, true, false);
    EXPECT_NEAR(0.4, itemValue(DBI_DRI_PRC_ORDERED_PEN_RATE, 1), 1e-6);
    db.setLong(item(DBI_DRI_REAMING_ON), 0);
}

TEST(ThrustLeverFsmConstructionTest, NeedsTheChangeSpeed)
{
    EXPECT_THROW(RBThrustLeverFSM(nullptr, false), zel::assert::AssertNotNullFailure);
}

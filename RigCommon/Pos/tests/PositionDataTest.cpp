// The position data's check, speeds and reports, on a rig of two links
// (limits +-1, maximum velocity 0.1) at 50 ms, on the manual clock.
#include <gtest/gtest.h>

#include "Base/items/BaseDbTable.h"
#include "PosTestRig.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RigCommon/RigCommonEventIds.h"

using postest::Report;

namespace {

// Each test gets a fresh rig, but the database, the clock and the report listener are shared by
// the whole program, so the constructor brings the shared parts to a known state.
class PositionDataTest : public ::testing::Test {
protected:
    PositionDataTest()
    {
        postest::Reports::instance().take();
        // The tests that expect kCheckFailed need the position check switched on for both links.
        rig.link(0).setPositionCheckSkipped(false);
        rig.link(1).setPositionCheckSkipped(false);
        // While either of these two items is true, speed failures are forgiven, so a value left by
        // another test would hide the errors expected here.
        db.setBool(DataBaseIdent::own(DBI_MOVE_INPUT_CALIBRATION_CHANGE), false);
        db.setBool(DataBaseIdent::own(BaseDbTable::DBI_DB_LOADING_PARAMETERS), false);
    }

    // One cycle of 50 ms: the clock moves first, then the sensor and status are set, and update()
    // evaluates them. Only link 0 moves; link 1 stays at 0.
    void cycle(double x0, std::int32_t status = IPositionData::kValid)
    {
        postest::Ticks::pass(50);
        rig.position->sensors[0] = x0;
        rig.position->status = status;
        rig.position->update();
    }
    // Past the start-up, with valid cycles at x0.
    void settle(double x0)
    {
        // Eight cycles are more than the six of the speed history, so afterwards the history holds
        // only x0 and the speed is 0. Reports caused by the way there are dropped at the end.
        postest::Ticks::pass(IPositionData::kStartUpMs);
        for (int i = 0; i < 8; ++i) {
            cycle(x0);
        }
        postest::Reports::instance().take();
    }

    DataBaseAccess& db = rigc::test::TestDatabase::access();
    postest::TestMoveImplementations rig;
};

} // namespace

TEST_F(PositionDataTest, TheStartUpPassesEveryCycle)
{
    // Both values lie far outside the limits of +-1 and the jump between them is far too fast, yet
    // the status stays valid because the start-up time has not passed. The position is still taken
    // over and written to the database.
    cycle(5.0);
    cycle(-5.0);
    EXPECT_EQ(IPositionData::kValid, rig.position->getCheckedStatus());
    EXPECT_TRUE(rig.position->isHealthy());
    EXPECT_EQ(-5.0, rig.position->getPosition(0));
    bool ok = false;
    EXPECT_FLOAT_EQ(-5.0f, db.getFloat(DataBaseIdent::own(DBI_MOVE_LINK_POSITIONS), ok));
}

TEST_F(PositionDataTest, SpeedsAreTheMeanOverSixCycles)
{
    EXPECT_EQ(6, rig.position->getHistoryLength());
    EXPECT_DOUBLE_EQ(0.3, rig.position->getWindowSeconds());
    settle(0.0);
    // Six steps of 0.001 give 0.006 over the window of 6 x 50 ms = 0.3 s, a speed of 0.02. The
    // cylinder has the same speed because of the one-to-one geometry.
    for (int i = 1; i <= 6; ++i) {
        cycle(0.001 * i);
    }
    EXPECT_NEAR(0.006 / 0.3, rig.position->getSpeed(0), 1e-12);
    EXPECT_NEAR(0.006 / 0.3, rig.position->getCylinderSpeed(0), 1e-12);
}

TEST_F(PositionDataTest, ATooFastJumpRaisesTheReliabilityErrorAtOnce)
{
    settle(0.0);
    // A move of 0.5 within 50 ms is a speed of 10 against a maximum of 0.1, while 0.5 itself is
    // inside the limits. The next cycle at the same place has no movement, and the error is
    // withdrawn.
    cycle(0.5);
    EXPECT_EQ(IPositionData::kCheckFailed, rig.position->getCheckedStatus());
    EXPECT_FALSE(rig.position->isHealthy());
    EXPECT_EQ((std::vector<Report>{{EVENT_POS_DATA_RELIABILITY_ERR, true}}), postest::Reports::instance().take());
    cycle(0.5);
    EXPECT_TRUE(rig.position->isHealthy());
    EXPECT_EQ((std::vector<Report>{{EVENT_POS_DATA_RELIABILITY_ERR, false}}), postest::Reports::instance().take());
}

TEST_F(PositionDataTest, InvalidSensorsWarnThenRaiseTheStatusError)
{
    settle(0.0);
    // The reaction grows with the number of bad cycles in a row: nothing after the first, a
    // warning after the second while the data still count as healthy, the error after the third.
    // One good cycle withdraws the error.
    cycle(0.0, IPositionData::kSensorsNotValid);
    EXPECT_TRUE(postest::Reports::instance().take().empty());
    cycle(0.0, IPositionData::kSensorsNotValid);
    EXPECT_EQ((std::vector<Report>{{EVENT_POS_DATA_STATUS_WARN, true}}), postest::Reports::instance().take());
    EXPECT_TRUE(rig.position->isHealthy());
    cycle(0.0, IPositionData::kSensorsNotValid);
    EXPECT_EQ((std::vector<Report>{{EVENT_POS_DATA_STATUS_ERR, true}}), postest::Reports::instance().take());
    EXPECT_FALSE(rig.position->isHealthy());
    cycle(0.0);
    EXPECT_EQ((std::vector<Report>{{EVENT_POS_DATA_STATUS_ERR, false}}), postest::Reports::instance().take());
}

TEST_F(PositionDataTest, SpeedFailuresAreForgivenWhileLoadingOrAfterACalibrationChange)
{
    for (std::int32_t item : {BaseDbTable::DBI_DB_LOADING_PARAMETERS, DBI_MOVE_INPUT_CALIBRATION_CHANGE}) {
        // The second round starts with a jump from 0.5 back to 0; settle() drops any report this
        // causes before the item is set.
        settle(0.0);
        db.setBool(DataBaseIdent::own(item), true);
        cycle(0.5);
        EXPECT_EQ(IPositionData::kValid, rig.position->getCheckedStatus()) << item;
        bool ok = false;
        // The loading flag is still set after the cycle, whereas the calibration change has been
        // reset by it and so covers one change only. The next line clears the loading flag for the
        // following round.
        EXPECT_EQ(item == BaseDbTable::DBI_DB_LOADING_PARAMETERS, db.getBool(DataBaseIdent::own(item), ok));
        db.setBool(DataBaseIdent::own(item), false);
        EXPECT_TRUE(postest::Reports::instance().take().empty());
    }
}

TEST_F(PositionDataTest, APositionOutsideTheLimitsFailsTheCheck)
{
    // 1.04 is already past the limit of 1.0 and still counts as valid, so the check leaves at
    // least 0.04 of room beyond the limit.
    settle(1.04);
    EXPECT_EQ(IPositionData::kValid, rig.position->getCheckedStatus());
    cycle(1.06);
    EXPECT_EQ(IPositionData::kCheckFailed, rig.position->getCheckedStatus());
}

TEST(PositionDataWindowTest, ACycleTimeOfZeroGivesSpeedsOfZero)
{
    const PosParameterInterface ids;
    ZelVector<PosLinkData*> links(1);
    postest::TestLink link(0, &ids);
    links[0] = &link;
    // Built without a rig and without a geometry. The links vector, the link and the identifiers
    // are declared earlier and therefore outlive the data.
    postest::TestPositionData data(links, 1, 0, nullptr, &ids, &postest::Ticks::ticks);
    data.sensors = ZelVector<double>(1, 0.0);
    EXPECT_EQ(6, data.getHistoryLength());
    EXPECT_EQ(0.0, data.getWindowSeconds());
    // Takes the clock past the start-up, so the valid status at the end is not owed to the
    // start-up.
    postest::Ticks::pass(IPositionData::kStartUpMs + 1);
    data.update();
    data.sensors[0] = 0.5;
    data.update();
    // The window is 6 x 0 ms = 0 s; the jump of 0.5 must give a speed of 0 and not a division by
    // zero.
    EXPECT_EQ(0.0, data.getSpeed(0));
    EXPECT_EQ(IPositionData::kValid, data.getCheckedStatus());
    // The history keeps six entries at a slow cycle too, and the window grows with it: 6 x 300 ms
    // = 1.8 s.
    postest::TestPositionData slow(links, 1, 300, nullptr, &ids, &postest::Ticks::ticks);
    EXPECT_EQ(6, slow.getHistoryLength());
    EXPECT_DOUBLE_EQ(1.8, slow.getWindowSeconds());
}

// The cylinder control and link regulator machines on the test rig.
#include <gtest/gtest.h>

#include <cmath>

#include "PosTestRig.h"
#include "Pos/CylinderControlFSM.h"
#include "Pos/LinkRegulatorFSM.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RigCommon/RigCommonEventIds.h"

using postest::Report;

TEST(CylinderControlFSMTest, OnlyManualModeGivesCurrents)
{
    const PosParameterInterface ids;
    DataBaseAccess& db = rigc::test::TestDatabase::access();
    for (std::int32_t id : {DBI_MOVE_CYL_NEG_MIN_CURR, DBI_MOVE_CYL_POS_MIN_CURR}) {
        // The last key part, 4, matches the number of the cylinder built below. Minimum 350 and
        // maximum 550 hold for both directions.
        db.setLong(DataBaseIdent(id, -3, 4), 350);
    }
    for (std::int32_t id : {DBI_MOVE_CYL_NEG_MAX_CURR, DBI_MOVE_CYL_POS_MAX_CURR}) {
        db.setLong(DataBaseIdent(id, -3, 4), 550);
    }
    postest::TestCylinder cylinder(4, &ids, 0.1);
    CylinderControlFSM control(cylinder, nullptr);
    int current = -1;
    EXPECT_EQ(0, control.update(0.05, current));
    control.startManual();
    // Starting twice must leave the machine in manual mode; the double stop further down checks
    // the same for stopping.
    control.startManual();
    // Half the maximum velocity gives the middle of the current range: 350 + 0.5 x (550 - 350) =
    // 450. Full speed backwards gives -550, and a velocity as small as -0.0003 gives no current at
    // all, not the minimum current.
    EXPECT_EQ(450, control.update(0.05, current));
    EXPECT_EQ(450, current);
    EXPECT_EQ(-550, control.update(-0.1, current));
    EXPECT_EQ(0, control.update(-0.0003, current));
    control.stop();
    control.stop();
    EXPECT_EQ(0, control.update(0.05, current));

    // A placeholder cylinder refuses manual mode, so it stays without current whatever velocity is
    // asked for.
    postest::TestCylinder placeholder(PosCylinderData::kPlaceholder, &ids, 0.1);
    CylinderControlFSM none(placeholder, nullptr);
    none.startManual();
    EXPECT_FALSE(none.isManual());
    EXPECT_EQ(0, none.update(0.05, current));
}

namespace {

// Link 0 of the test rig: limits +-1, maximum velocity 0.1.
class LinkRegulatorTest : public ::testing::Test {
protected:
    // The regulator takes references to the link and the position data of the rig, so rig must
    // stay declared before regulator.
    LinkRegulatorTest() : regulator(rig.link(0), *rig.position, &rig.events, 50.0, &postest::Ticks::ticks)
    {
        postest::Reports::instance().take();
    }

    // Runs one cycle in the order of the real data flow: time, sensor, position update, regulator.
    // The regulator would otherwise work with the position of the cycle before. The measured value
    // is not handed back.
    double step(double referenceVelocity, double referencePosition, double position)
    {
        postest::Ticks::pass(50);
        rig.position->sensors[0] = position;
        rig.position->update();
        double output = 0.0;
        double measured = 0.0;
        regulator.update(referenceVelocity, referencePosition, output, measured);
        return output;
    }

    postest::TestMoveImplementations rig;
    LinkRegulatorFSM regulator;
};

} // namespace

TEST_F(LinkRegulatorTest, ManualPassesTheReferenceAndControlModeRegulates)
{
    // Neither mode has been started yet, so the reference is ignored and the output is 0.
    EXPECT_EQ(0.0, step(0.05, 0.0, 0.0));
    regulator.startManual();
    EXPECT_DOUBLE_EQ(0.05, step(0.05, 0.0, 0.0));
    rig.link(0).getRegulatorParams().gain = 2.0;
    regulator.startControl();
    ASSERT_TRUE(regulator.isControlMode());
    // Control mode multiplies the position error by the gain: 2.0 x (0.01 - 0.0) = 0.02. The error
    // of 0.003 in the next step is within the link's position window of 0.005 and gives 0.
    EXPECT_NEAR(0.02, step(0.0, 0.01, 0.0), 1e-6);
    EXPECT_EQ(0.0, step(0.0, 0.003, 0.0));
    regulator.stop();
    EXPECT_EQ(0.0, step(0.05, 0.0, 0.0));

    postest::TestLink placeholder(PosLinkData::kPlaceholder, &rig);
    LinkRegulatorFSM none(placeholder, *rig.position, &rig.events, 50.0, &postest::Ticks::ticks);
    // A placeholder link accepts manual mode but not control mode: the request is ignored from
    // idle and from manual, and the state stays as it was.
    none.startControl();
    EXPECT_TRUE(none.isIdle());
    none.startManual();
    EXPECT_TRUE(none.isManual());
    none.startControl();
    EXPECT_TRUE(none.isManual());
}

TEST_F(LinkRegulatorTest, TheRateOfChangeIsLimited)
{
    // A change of 0.04 per second allows 0.04 x 0.05 s = 0.002 per cycle. The output therefore
    // climbs to 0.002 and 0.004, and a reversed reference brings it back only to 0.002.
    rig.link(0).setMaxOutputChange(0.04);
    regulator.startManual();
    EXPECT_NEAR(0.002, step(0.05, 0.0, 0.0), 1e-12);
    EXPECT_NEAR(0.004, step(0.05, 0.0, 0.0), 1e-12);
    EXPECT_NEAR(0.002, step(-0.05, 0.0, 0.0), 1e-12);
}

TEST_F(LinkRegulatorTest, LeavingTheWorkingAreaBlocksThatDirectionForFiveSeconds)
{
    postest::TestLink& link = rig.link(0);
    link.setLimitSupervision(1);
    regulator.startManual();
    // 1.01 is past the limit of 1.0, so outward movement is stopped. The second cycle outside adds
    // no second report.
    EXPECT_EQ(0.0, step(0.05, 0.0, 1.01));
    EXPECT_EQ(0.0, step(0.05, 0.0, 1.01));
    EXPECT_EQ((std::vector<Report>{{EVENT_LINK_OUTSIDE_WORKING_AREA, true}}), postest::Reports::instance().take());
    // Back inside the area the direction is still blocked, because the block is ended by time and
    // not by the position.
    EXPECT_EQ(0.0, step(0.05, 0.0, 0.9));
    // Together with the 50 ms inside step() this makes 5000 ms since the step before, and the
    // outward reference passes again.
    postest::Ticks::pass(4950);
    EXPECT_DOUBLE_EQ(0.05, step(0.05, 0.0, 0.9));

    EXPECT_EQ(0.0, step(0.05, 0.0, 1.01));
    // Moving back inwards is allowed at once, even while outside, and it also lifts the block
    // before its time is up.
    EXPECT_DOUBLE_EQ(-0.05, step(-0.05, 0.0, 1.01));
    EXPECT_EQ(0, regulator.getBlockedDirection());
    EXPECT_EQ((std::vector<Report>{{EVENT_LINK_OUTSIDE_WORKING_AREA, true}}), postest::Reports::instance().take());

    rig.position->valid = false;
    // With invalid position data the output is 0 in either direction, and two such cycles give a
    // single report.
    EXPECT_EQ(0.0, step(-0.05, 0.0, 0.0));
    EXPECT_EQ(0.0, step(-0.05, 0.0, 0.0));
    EXPECT_EQ((std::vector<Report>{{EV_POS_INP_ERROR_USE_EMERGENCY_MODE, true}}),
              postest::Reports::instance().take());
    rig.position->valid = true;
    // One valid cycle is enough to arm the report again, so the next invalid cycle is reported
    // anew.
    step(-0.05, 0.0, 0.0);
    rig.position->valid = false;
    step(-0.05, 0.0, 0.0);
    EXPECT_EQ((std::vector<Report>{{EV_POS_INP_ERROR_USE_EMERGENCY_MODE, true}}),
              postest::Reports::instance().take());
}

TEST_F(LinkRegulatorTest, TheEndZoneBrakesTowardsTheLimit)
{
    postest::TestLink& link = rig.link(0);
    link.setEndZone(1000, 0.001);
    link.setMaxAcceleration(0.008);
    regulator.startManual();
    // 0.0001 before the brake position the permitted speed follows v = sqrt(v0^2 + 2 a s): v0 =
    // 0.001, a = 0.008 and s = 0.0001 give sqrt(0.0000026), about 0.0016, in place of the 0.02
    // asked for.
    const double nearBrake = link.getUpperBrakePosition() - 0.0001;
    EXPECT_NEAR(std::sqrt(0.000001 + 0.0000016), step(0.02, 0.0, nearBrake), 1e-12);
    // Past the brake position only the end-zone speed of 0.001 is left.
    EXPECT_NEAR(0.001, step(0.02, 0.0, link.getUpperBrakePosition() + 0.01), 1e-12);
    link.setMoveConditionsDeactivated(true);
    // With the move conditions deactivated the zone has no effect and the full reference passes at
    // the same position.
    EXPECT_DOUBLE_EQ(0.02, step(0.02, 0.0, nearBrake));
}

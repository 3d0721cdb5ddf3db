// Make-up and break-out on the rotation motor machine: the published
// progress, the completion rule, the automatic ramp and hold, the
// overshoot and the emergency stops.
#include <gtest/gtest.h>

#include "RBInterface/RigEventIds.h"
#include "RotationMotorTest/RotationTestSupport.h"

using rb::test::RecordingEventReport;
using rotationtest::RotationMotorFixture;
using Fsm = rb::application::rotmotor::RMFSM;
using Progress = std::vector<std::int32_t>;

namespace {

class MakeUpTest : public ::testing::Test, public RotationMotorFixture {
protected:
    MakeUpTest()
    {
        // The limits in the tests follow from these values: 98 % of 1000 is 980, an overshoot of
        // 10 % is 1100, and the automatic ramp times out after twice its 2 s.
        param(DBI_DRI_MAKEUP_TORQUE, 1000.0f);
        param(DBI_DRI_MAKEUP_START_RAMP_TIME, 2.0f);
        param(DBI_DRI_MAKEUP_STOP_RAMP_TIME, 1.5f);
        param(DBI_DRI_MAKEUP_ROTATION_SPEED, 8.0f);
        param(DBI_DRI_MAKEUP_HOLD_TIME, 1.0f);
        param(DBI_MAKEUP_TORQUE_OVERSHOOT_LIMIT, 10.0f);
        param(DBI_DRI_BREAKOUT_TORQUE, 1500.0f);
        param(DBI_DRI_BREAKOUT_ROTATION_SPEED, 6.0f);
        param(DBI_DRI_BREAKOUT_START_RAMP_TIME, 1.0f);
        param(DBI_DRI_BREAKOUT_STOP_RAMP_TIME, 0.5f);
        toIdle();
        clearRecords();
    }
    void torqueNow(float torque) { db.setFloat(rotationtest::item(DBI_DRI_ACTUAL_TORQUE), torque); }
    // One expected report in a vector: comparing it with the whole list also rules out additional
    // reports.
    std::vector<RecordingEventReport::Report> eventReports(std::int32_t event) const
    {
        return {RecordingEventReport::eventReport(event)};
    }
};

TEST_F(MakeUpTest, ManualMakeUpCompletesAtNinetyEightPercentAfterTheHoldTime)
{
    // Completion needs both conditions. 980 is exactly 98 % of 1000 and counts, 979 does not, and
    // at 4000 ms even the full torque comes one millisecond too early.
    const struct {
        std::uint32_t heldMs; // after the start; hold 2 s (item) + ramp 2 s
        float peak;
        std::int32_t ending;
    } cases[] = {
        {4001, 980.0f, 3},
        {4001, 979.0f, 4},
        {4000, 1000.0f, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heldMs);
        toIdle();
        clearRecords();
        fsm->startRotationMotor(1);
        ASSERT_TRUE(is(Fsm::kMakeUpStart));
        EXPECT_EQ((std::vector<std::string>{"setRpm 8", "rampTorque 2 1000"}), drive.calls);
        EXPECT_TRUE(readBool(DBI_OUT_R_TIME_COUNTER_QUOR4));
        torqueNow(c.peak);
        cycle(c.heldMs);
        // The torque falls back and a cycle without elapsed time follows, which shows that the
        // recorded peak is kept and not overwritten.
        torqueNow(500.0f);
        cycle(0);
        EXPECT_FLOAT_EQ(c.peak, readFloat(DBI_MAX_MAKEUP_TORQUE_ACHIEVED));
        fsm->stopRotationMotor(0);
        EXPECT_TRUE(is(Fsm::kMakeUpStop));
        // Holds the make-up stop open for one cycle; when the input is clear again, the next cycle
        // ends it and publishes 3 for complete or 4 for not complete.
        diagnostics.set("driveIsFirstInputClear", false);
        cycle();
        EXPECT_TRUE(is(Fsm::kMakeUpStop));
        diagnostics.set("driveIsFirstInputClear", true);
        cycle();
        EXPECT_TRUE(is(Fsm::kIdle));
        EXPECT_EQ((Progress{1, 2, c.ending}), makeUpProgress());
        EXPECT_FALSE(readBool(DBI_OUT_R_TIME_COUNTER_QUOR4));
        EXPECT_FALSE(fsm->isRotationMotorRunning());
    }
}

TEST_F(MakeUpTest, MeasuringTheTorqueValveRampsFor999Seconds)
{
    fsm->onItemChanged(rotationtest::boolOrder(DBI_START_MEASURE_TORQUE_VALVE_PRESSURE_CURRENT, true));
    fsm->startRotationMotor(1);
    EXPECT_EQ("rampTorque 999 1000", drive.calls.back());
    fsm->stopRotationMotor(0);
    cycle();

    toIdle();
    fsm->startRotationMotor(2);
    // 900 is below the 98 % needed for the hold and below the overshoot limit, so nothing but the
    // time-out can end the ramp.
    torqueNow(900.0f);
    // Twice the 999 s ramp is 1,998,000 ms. The limit is exclusive, so the stop comes one
    // millisecond later.
    cycle(1998000);
    EXPECT_TRUE(is(Fsm::kAutoMakeUpRamp));
    cycle(1);
    EXPECT_TRUE(is(Fsm::kMakeUpStop));
}

TEST_F(MakeUpTest, AutomaticMakeUpRampsHoldsAndCompletes)
{
    fsm->startRotationMotor(2);
    EXPECT_TRUE(is(Fsm::kAutoMakeUpRamp));
    EXPECT_TRUE(fsm->isAutoMakeUpActive());
    EXPECT_TRUE(readBool(DBI_GUI_AUTOMAKEUP_ON));
    torqueNow(980.0f); // exactly 98 %: not yet held
    cycle();
    EXPECT_TRUE(is(Fsm::kAutoMakeUpRamp));
    // The automatic ramp needs more than 98 %, while the manual make-up already accepts exactly 98
    // %.
    torqueNow(981.0f);
    cycle();
    EXPECT_TRUE(is(Fsm::kAutoMakeUpHold));
    EXPECT_EQ((Progress{1}), makeUpProgress()); // the parent stays entered
    // The hold lasts the 1 s parameter inclusive and ends at 1001 ms.
    cycle(1000);
    EXPECT_TRUE(is(Fsm::kAutoMakeUpHold));
    cycle(1);
    EXPECT_TRUE(is(Fsm::kMakeUpStop));
    EXPECT_FALSE(readBool(DBI_GUI_AUTOMAKEUP_ON));
    cycle();
    EXPECT_TRUE(is(Fsm::kIdle));
    EXPECT_FALSE(fsm->isAutoMakeUpActive());
    EXPECT_EQ((Progress{1, 2, 3}), makeUpProgress());
    EXPECT_TRUE(report.reports().empty());

    // A second make-up starts with its ramp again.
    fsm->startRotationMotor(2);
    EXPECT_TRUE(is(Fsm::kAutoMakeUpRamp));
}

TEST_F(MakeUpTest, AutomaticMakeUpFaults)
{
    // Each row leaves one cause for the stop: 500 is far from both torque limits, 1100 meets the
    // overshoot limit exactly, and 4001 ms is just past twice the 2 s ramp.
    const struct {
        const char* name;
        bool permission;
        float torque;
        std::uint32_t ms;
        std::int32_t event;
        Fsm::StateIndex stop;
    } cases[] = {
        {"permission", false, 500.0f, 50, EV_MAKEUP_FAULT_ERROR, Fsm::kMakeUpStop},
        {"overshoot at the limit", true, 1100.0f, 50, EV_MAKEUP_TORQUE_OVERSHOOT, Fsm::kMakeUpTorqueOvershootStop},
        {"ramp time-out", true, 500.0f, 4001, EV_MAKEUP_FAULT_ERROR, Fsm::kMakeUpStop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toIdle();
        // Set beforehand so that the false read after the stop proves that the make-up cleared it.
        db.setBool(rotationtest::item(DBI_REMOTE_OUT_FK11), true);
        fsm->startRotationMotor(2);
        // Cleared after the start, so the reports compared below come from the fault alone.
        clearRecords();
        diagnostics.set("checkMakeBreak1", c.permission);
        torqueNow(c.torque);
        cycle(c.ms);
        EXPECT_TRUE(is(c.stop));
        EXPECT_EQ(eventReports(c.event), report.reports());
        EXPECT_FALSE(readBool(DBI_REMOTE_OUT_FK11));
        EXPECT_FALSE(readBool(DBI_GUI_AUTOMAKEUP_ON));
        // The peak is tracked in the cycle that ends the make-up.
        EXPECT_FLOAT_EQ(c.torque, readFloat(DBI_MAX_MAKEUP_TORQUE_ACHIEVED));
        diagnostics.set("checkMakeBreak1", true);
        cycle();
        EXPECT_TRUE(is(Fsm::kIdle));
        EXPECT_FALSE(fsm->isAutoMakeUpActive());
        EXPECT_EQ(4, makeUpProgress().back());
    }
}

TEST_F(MakeUpTest, OvershootStopWithoutRampTimeStopsAtOnce)
{
    fsm->startRotationMotor(2);
    torqueNow(981.0f);
    // This cycle brings the machine into the hold, so the overshoot is caught there and not during
    // the ramp.
    cycle();
    drive.calls.clear();
    torqueNow(1200.0f);
    cycle();
    EXPECT_TRUE(is(Fsm::kMakeUpTorqueOvershootStop));
    // No ramp is commanded here: torque and then speed are set to zero directly.
    EXPECT_EQ((std::vector<std::string>{"setTorque 0", "setRpm 0"}), drive.calls);
}

TEST_F(MakeUpTest, OperatorStopInterruptsTheAutomaticMakeUp)
{
    fsm->startRotationMotor(2);
    torqueNow(990.0f);
    cycle();
    fsm->stopRotationMotor(0);
    EXPECT_TRUE(is(Fsm::kMakeUpStop));
    // A stop by the operator gives the interruption warning, not the fault that a lost permission
    // or a time-out reports.
    EXPECT_EQ(eventReports(EV_MAKEUP_INTERRUPTED_WARNING), report.reports());
    EXPECT_FALSE(readBool(DBI_GUI_AUTOMAKEUP_ON));
}

TEST_F(MakeUpTest, EmergencyStopsEndTheMakeUpOnce)
{
    // Progress 4 has to appear exactly once on every path. The 2 is published just where an
    // operator's stop comes first; the overshoot stop goes without it.
    const struct {
        const char* name;
        int mode;
        float torque;
        bool toStop;
        Progress progress;
    } cases[] = {
        {"manual", 1, 0.0f, false, {1, 4}},
        {"ramp", 2, 0.0f, false, {1, 4}},
        {"hold", 2, 990.0f, false, {1, 4}},
        {"stop", 1, 0.0f, true, {1, 2, 4}},
        {"overshoot stop", 2, 1200.0f, true, {1, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toIdle();
        fsm->startRotationMotor(c.mode);
        // Removes the 1 published by the start, which is why the first entry of the expected
        // progress is erased below.
        events.clear();
        torqueNow(c.torque);
        // Keeps a stop that has begun from ending in idle before the emergency stop arrives.
        diagnostics.set("driveIsFirstInputClear", false);
        cycle();
        if (c.toStop && c.mode == 1) {
            fsm->stopRotationMotor(0);
        }
        fsm->emergencyStopActivated();
        EXPECT_TRUE(is(Fsm::kTorqueEmergencyStop));
        EXPECT_FALSE(fsm->isAutoMakeUpActive());
        Progress expected = c.progress;
        expected.erase(expected.begin());
        EXPECT_EQ(expected, makeUpProgress());
        diagnostics.set("driveIsFirstInputClear", true);
        torqueNow(0.0f);
    }
}

TEST_F(MakeUpTest, BreakOutRecordsTheHighestTorqueUsed)
{
    fsm->startRotationMotor(3);
    EXPECT_TRUE(is(Fsm::kBreakOutStart));
    EXPECT_EQ((std::vector<std::string>{"setRpm -6", "rampTorque 1 1500"}), drive.calls);
    // Break-out turns backwards and its torque is negative, so the magnitude is recorded: 1200
    // stays when the weaker -800 follows.
    torqueNow(-1200.0f);
    cycle();
    torqueNow(-800.0f);
    cycle();
    EXPECT_FLOAT_EQ(1200.0f, readFloat(DBI_TORQUE_USED_AT_LATEST_BREAK));
    diagnostics.set("driveIsFirstInputClear", false);
    fsm->stopRotationMotor(0);
    EXPECT_TRUE(is(Fsm::kBreakOutStop));
    EXPECT_EQ("rampRpm 0.5 0", drive.calls.back());
    cycle();
    diagnostics.set("driveIsFirstInputClear", true);
    cycle();
    EXPECT_TRUE(is(Fsm::kIdle));
    EXPECT_EQ((Progress{1, 0}), breakOutProgress());
    EXPECT_FALSE(fsm->isRotationMotorRunning());

    // Lost permission and an emergency stop while stopping: ended once.
    fsm->startRotationMotor(3);
    diagnostics.set("checkMakeBreak2", false);
    diagnostics.set("driveIsFirstInputClear", false);
    cycle();
    EXPECT_TRUE(is(Fsm::kBreakOutStop));
    // From here on just the emergency stop's own events count; a single 0 shows that the break-out
    // is ended once.
    events.clear();
    fsm->emergencyStopActivated();
    EXPECT_TRUE(is(Fsm::kTorqueEmergencyStop));
    EXPECT_EQ((Progress{0}), breakOutProgress());
}

TEST_F(MakeUpTest, MakeUpStatesLogWithTheirBlank)
{
    // Entering the automatic make-up logs the parent state before its ramp state. The leading
    // blank is part of the compared text, and the break-out line has none.
    fsm->startRotationMotor(2);
    fsm->stopRotationMotor(0);
    EXPECT_EQ((std::vector<std::string>{" RMAutoMakeUpStartMainState::onEntry", " RMAutoMakeUpRampState::onEntry",
                                        " RMMakeUpStopMainState::onEntry"}),
              logger.lines);
    // Ends the make-up stop, so that the break-out can start from idle.
    cycle();
    logger.lines.clear();
    fsm->startRotationMotor(3);
    EXPECT_EQ(std::vector<std::string>{"RMBreakOutStartMainState::onEntry"}, logger.lines);
}

} // namespace

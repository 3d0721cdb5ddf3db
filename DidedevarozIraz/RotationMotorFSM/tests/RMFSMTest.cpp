// The rotation motor machine on a manual tick: power up and down, every
// start mode, the stops, the supervision, emergency stops, speed and torque
// steps and the drive commands that go with them.
#include "RotationMotorFSM/RMFSM.h"

#include <gtest/gtest.h>


#include "MainDrillFSM/EvStopDrilling.h"
#include "RotationMotorFSM/RpmStep.h"
#include "RotationMotorTest/RotationTestSupport.h"
#include "ZelBasic/AssertionFailure.h"

using rotationtest::RotationMotorFixture;
using Fsm = rb::application::rotmotor::RMFSM;

namespace {

class RotationMotorTest : public ::testing::Test, public RotationMotorFixture {
protected:
    RotationMotorTest()
    {
        // These values reappear in the expected drive strings: a start gives "rampRpm 2 20", a
        // normal stop "rampRpm 3 0", a torque ramp-down "rampRpm 4 0". Changing one here means
        // changing those strings too.
        param(DBI_DRI_PILOTING_START_RPM, 20.0f);
        param(DBI_DRI_ROTA_MAX_RPM_PILOTING, 100.0f);
        param(DBI_DRI_DRILL_START_RAMP_TIME, 2.0f);
        param(DBI_DRI_DRILL_STOP_RAMP_TIME, 3.0f);
        param(DBI_DRI_TORQUE_LIMIT_STOP_RAMP_TIME, 4.0f);
        param(DBI_DRILL_MAX_RUN_TORQUE_GEAR_1, 700.0f);
        db.setFloat(rotationtest::item(DBI_DRILL_RPM_INCDEC_PROCENT_MIN), 10.0);
        db.setFloat(rotationtest::item(DBI_DRILL_RPM_INCDEC_PROCENT_MIDDLE), 20.0);
        db.setFloat(rotationtest::item(DBI_DRILL_RPM_INCDEC_PROCENT_MAX), 30.0);
    }
    // Clears the records after the start, so drive.calls then holds just what the test itself
    // triggers. A failed ASSERT in this helper returns from the helper alone; the calling test
    // goes on.
    void toDrilling()
    {
        toIdle();
        fsm->startRotationMotor(0);
        ASSERT_TRUE(is(Fsm::kNormalStart));
        clearRecords();
    }
};

TEST_F(RotationMotorTest, TogglePowerUpAndDown)
{
    EXPECT_TRUE(is(Fsm::kPowerOff));
    fsm->togglePower();
    EXPECT_TRUE(is(Fsm::kPowerOn));
    EXPECT_TRUE(fsm->isRotationSystemStarted());
    cycle(); // the drive is not yet operation enabled
    EXPECT_TRUE(is(Fsm::kPowerOn));
    drive.state = 4;
    cycle();
    EXPECT_TRUE(is(Fsm::kIdle));

    // With this input not clear, toggling from idle stays in the emergency stop until its time has
    // run out. Where it is left alone, as in the supervision test, the same toggle reaches power
    // off at once.
    diagnostics.set("driveIsSecondInputClear", false);
    fsm->togglePower();
    EXPECT_TRUE(is(Fsm::kEmergencyStop));
    EXPECT_FALSE(fsm->isRotationSystemStarted());
    cycle(1001);
    EXPECT_TRUE(is(Fsm::kPowerOff));

    // Refused while stopped: power off is entered again.
    diagnostics.set("checkLeversAndDriveStart", false);
    diagnostics.set("driveIsSecondInputClear", true);
    clearRecords();
    fsm->togglePower();
    EXPECT_TRUE(is(Fsm::kPowerOff));
    // The state index cannot tell staying from re-entering, so the single onEntry line is the
    // proof that power off was entered again.
    EXPECT_EQ(std::vector<std::string>{"RMPowerOffMainState::onEntry"}, logger.lines);
}

TEST_F(RotationMotorTest, PowerOnTimesOutAfterTheSelfHoldingTime)
{
    fsm->onItemChanged(rotationtest::longOrder(DBI_DRIVE_MOTOR_DELAYED_START_TIMER, 2));
    fsm->togglePower(); // 5 s + 1 s + 2 s
    cycle(8000);
    EXPECT_TRUE(is(Fsm::kPowerOn));
    // The limit is exclusive: after 8000 ms the machine is still powering up, and one more
    // millisecond ends it.
    cycle(1);
    EXPECT_TRUE(is(Fsm::kPowerOff));
}

TEST_F(RotationMotorTest, DriveReadyAsThePowerOnTimeRunsOutGivesIdle)
{
    fsm->togglePower();
    drive.state = 4;
    // Operation-enabled before the drive motor reports running.
    diagnostics.set("driveIsRunning", false);
    cycle(3000);
    EXPECT_TRUE(is(Fsm::kPowerOn));
    diagnostics.set("driveIsRunning", true);
    // 3000 + 3001 = 6001 ms, one past the 5 s + 1 s that apply without a delayed start order.
    // Time-out and readiness meet in this cycle, and readiness wins.
    cycle(3001);
    EXPECT_TRUE(is(Fsm::kIdle));
    // A further cycle shows that the expired power-on time does not pull the machine out of idle
    // afterwards.
    cycle();
    EXPECT_TRUE(is(Fsm::kIdle));
}

TEST_F(RotationMotorTest, PowerOffIgnoresCommandsAndTheSystemEvent)
{
    fsm->handle(rb::motorcontrol::EvRotationSystemStarted());
    clearRecords();
    // Modes 0 to 6 are the ones that start a rotation from idle, see the StartModes test; here
    // none may reach the drive.
    for (int mode = 0; mode <= 6; ++mode) {
        fsm->startRotationMotor(mode);
    }
    fsm->stepRPM(0);
    fsm->changeTorque(false);
    fsm->changeRPM(50.0, 1.0);
    cycle();
    EXPECT_TRUE(is(Fsm::kPowerOff));
    EXPECT_TRUE(drive.calls.empty());
}

TEST_F(RotationMotorTest, IdleFollowsTheRotationSystem)
{
    toIdle();
    fsm->handle(rb::motorcontrol::EvRotationSystemStopped());
    cycle();
    EXPECT_TRUE(is(Fsm::kPowerOff));

    toIdle();
    // From idle the emergency stop goes to power off without a cycle, whereas from drilling it
    // first passes through a stop state. The log line shows that the idle state handled it.
    fsm->emergencyStopActivated();
    EXPECT_TRUE(is(Fsm::kPowerOff));
    EXPECT_TRUE(logger.has("RMIdleMainState::emergencyStopActivated"));
}

TEST_F(RotationMotorTest, StartModes)
{
    // Modes 7 and -1 lie just outside the range of known modes: the machine stays idle and the
    // drive gets no call.
    const struct {
        int mode;
        Fsm::StateIndex state;
    } cases[] = {
        {0, Fsm::kNormalStart},      {1, Fsm::kMakeUpStart},       {2, Fsm::kAutoMakeUpRamp},
        {3, Fsm::kBreakOutStart},    {4, Fsm::kThreadingStart},    {5, Fsm::kUnThreadingStart},
        {6, Fsm::kPipePickingStart}, {7, Fsm::kIdle},              {-1, Fsm::kIdle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each row leaves the machine in a different running state, so it has to be brought back
        // to idle before the next start.
        toIdle();
        clearRecords();
        fsm->startRotationMotor(c.mode);
        EXPECT_TRUE(is(c.state));
        EXPECT_EQ(c.state != Fsm::kIdle, readBool(DBI_OUT_R_TIME_COUNTER_QUOR4));
        if (c.state == Fsm::kIdle) {
            EXPECT_TRUE(drive.calls.empty());
        }
    }

    toIdle();
    // Mode 0 started above, so this one condition is what refuses the start here.
    diagnostics.set("isSecondaryConditionMet", false);
    fsm->startRotationMotor(0);
    EXPECT_TRUE(is(Fsm::kIdle));
}

TEST_F(RotationMotorTest, NormalStartCommandsTheDrive)
{
    toIdle();
    clearRecords();
    fsm->startRotationMotor(0);
    // The whole vector is compared, which fixes the order too: the gear 1 torque of 700 is set
    // before the speed ramps to 20 rpm in 2 s.
    EXPECT_EQ((std::vector<std::string>{"setTorque 700", "rampRpm 2 20"}), drive.calls);
    EXPECT_TRUE(diagnostics.getFlag());
    EXPECT_TRUE(fsm->isRotationMotorRunning());
    EXPECT_TRUE(readBool(DBI_DRILLING_ACTIVE));
}

TEST_F(RotationMotorTest, StopKinds)
{
    // Kind 2 ramps down in 1 s, while 0 and 5 share the normal stop with its 3 s parameter. Kind 1
    // is left to the torque ramp-down test because it ends on a different condition.
    const struct {
        int kind;
        Fsm::StateIndex stop;
        const char* ramp;
    } cases[] = {
        {2, Fsm::kQuickStop, "rampRpm 1 0"},
        {0, Fsm::kNormalStop, "rampRpm 3 0"},
        {5, Fsm::kNormalStop, "rampRpm 3 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        toDrilling();
        // Keeps the stop state from finishing, so that it can still be seen after a cycle. Once
        // the input is clear again, the next cycle leads to idle.
        diagnostics.set("driveIsSecondInputClear", false);
        fsm->stopRotationMotor(c.kind);
        EXPECT_TRUE(is(c.stop));
        ASSERT_FALSE(drive.calls.empty());
        EXPECT_EQ(c.ramp, drive.calls.front());
        cycle();
        EXPECT_TRUE(is(c.stop));
        diagnostics.set("driveIsSecondInputClear", true);
        // Drops the ramp calls of the stop, leaving the torque cut on the way to idle as the one
        // expected call.
        drive.calls.clear();
        cycle();
        EXPECT_TRUE(is(Fsm::kIdle));
        EXPECT_EQ(std::vector<std::string>{"setTorque 0"}, drive.calls);
        EXPECT_FALSE(diagnostics.getFlag());
        EXPECT_FALSE(fsm->isRotationMotorRunning());
        EXPECT_FALSE(readBool(DBI_OUT_R_TIME_COUNTER_QUOR4));
    }

    // A quick stop overtakes a normal stop.
    toDrilling();
    diagnostics.set("driveIsSecondInputClear", false);
    fsm->stopRotationMotor(0);
    fsm->stopRotationMotor(2);
    EXPECT_TRUE(is(Fsm::kQuickStop));
}

TEST_F(RotationMotorTest, TorqueRampDownEndsAtZeroPressureAndClearsRotationActive)
{
    toDrilling();
    fsm->stopRotationMotor(1);
    EXPECT_TRUE(is(Fsm::kTorqueRampDown));
    EXPECT_TRUE(fsm->isTorqueRampDownActive());
    EXPECT_EQ((std::vector<std::string>{"rampRpm 4 0", "rampTorque 4 0"}), drive.calls);
    cycle();
    EXPECT_TRUE(is(Fsm::kTorqueRampDown));
    // The first cycle left the ramp-down active; a zero in this item is what lets the next one end
    // it.
    db.setLong(rotationtest::item(DBI_OUT_R_DRIVE_OIL_PRESSURE), 0);
    cycle();
    EXPECT_TRUE(is(Fsm::kIdle));
    EXPECT_FALSE(fsm->isTorqueRampDownActive());
    EXPECT_FALSE(diagnostics.getFlag());
    EXPECT_FALSE(readBool(DBI_DRILLING_ACTIVE));
}

TEST_F(RotationMotorTest, EmergencyStopDuringTorqueRampDownLetsTheDriveMotorStop)
{
    toDrilling();
    fsm->stopRotationMotor(1);
    drive.calls.clear();
    fsm->emergencyStopActivated();
    EXPECT_TRUE(is(Fsm::kTorqueEmergencyStop));
    EXPECT_TRUE(logger.has("RMTorqueEmergencyStopMainState::onEntry"));
    ASSERT_FALSE(drive.calls.empty());
    // The emergency stop replaces the 4 s torque ramp by one of 1 s. The calls were cleared before
    // it, so this entry cannot stem from the ramp-down.
    EXPECT_EQ("rampTorque 1 0", drive.calls.back());
    // The flag stays until a later torque ramp-down ends.
    EXPECT_TRUE(fsm->isTorqueRampDownActive());
    EXPECT_FALSE(diagnostics.getFlag());
    cycle(1000);
    EXPECT_TRUE(is(Fsm::kTorqueEmergencyStop));
    drive.calls.clear();
    cycle(1);
    EXPECT_TRUE(is(Fsm::kPowerOff));
    // This variant finishes by setting the speed to zero; the plain emergency stop in the next
    // test finishes by setting the torque to zero.
    EXPECT_EQ(std::vector<std::string>{"setRpm 0"}, drive.calls);
    EXPECT_FALSE(fsm->isRotationMotorRunning());
}

TEST_F(RotationMotorTest, EmergencyStopWhileDrilling)
{
    toDrilling();
    fsm->emergencyStopActivated();
    EXPECT_TRUE(is(Fsm::kEmergencyStop));
    EXPECT_TRUE(logger.has(" RMEmergencyStopMainState::onEntry"));
    EXPECT_EQ(std::vector<std::string>{"rampRpm 1 0"}, drive.calls);
    // No supervision while stopping.
    diagnostics.set("checkRotation1", false);
    diagnostics.set("checkRotationOnce1", false);
    cycle(1000);
    EXPECT_TRUE(is(Fsm::kEmergencyStop));
    drive.calls.clear();
    // The stop lasts 1000 ms inclusive, so the 1001st millisecond brings power off.
    cycle(1);
    EXPECT_TRUE(is(Fsm::kPowerOff));
    EXPECT_EQ(std::vector<std::string>{"setTorque 0"}, drive.calls);
    EXPECT_FALSE(diagnostics.getFlag());
    EXPECT_FALSE(readBool(DBI_DRILLING_ACTIVE));
}

TEST_F(RotationMotorTest, SupervisionNeedsOneDriveMotorCheck)
{
    // Either check alone keeps the drilling going; the emergency stop follows only when both
    // refuse.
    const struct {
        bool runningOk;
        bool heldOn;
        Fsm::StateIndex state;
    } cases[] = {
        {true, false, Fsm::kNormalStart},
        {false, true, Fsm::kNormalStart},
        {false, false, Fsm::kEmergencyStop},
    };
    for (const auto& c : cases) {
        toDrilling();
        diagnostics.set("checkRotation1", c.runningOk);
        diagnostics.set("checkRotationOnce1", c.heldOn);
        cycle();
        EXPECT_TRUE(is(c.state));
        // The second check needs no reset here: the next row, or the idle part below, writes it
        // before a cycle depends on it.
        diagnostics.set("checkRotation1", true);
    }

    // Idle, before the lube motor runs (both checks refuse): the drive
    // motor alone is supervised.
    toIdle();
    diagnostics.set("checkRotation1", false);
    diagnostics.set("checkRotationOnce1", false);
    cycle(10);
    EXPECT_TRUE(is(Fsm::kIdle));
    // Both rotation checks have been refusing for a whole cycle already, so the change of state
    // can be put down to this value.
    diagnostics.set("driveIsRunning", false);
    cycle();
    EXPECT_TRUE(is(Fsm::kEmergencyStop));
    diagnostics.set("driveIsRunning", true);
    diagnostics.set("checkRotation1", true);

    // Not while powering up.
    toIdle();
    // Leaves idle for power off, so that the second toggle really enters the powering-up state
    // with both checks refusing.
    fsm->togglePower();
    ASSERT_TRUE(is(Fsm::kPowerOff));
    diagnostics.set("checkRotation1", false);
    diagnostics.set("checkRotationOnce1", false);
    fsm->togglePower();
    // State 4 would carry the machine on to idle in the next cycle; any move away from power on
    // must then come from supervision.
    drive.state = 1;
    ASSERT_TRUE(is(Fsm::kPowerOn));
    cycle();
    EXPECT_TRUE(is(Fsm::kPowerOn));
}

TEST_F(RotationMotorTest, LostPermissionsStopTheirRotation)
{
    // Each rotation watches its own permission. Drilling and pipe picking fall into the normal
    // stop, and both threading directions into the threading stop.
    const struct {
        int mode;
        const char* permission;
        Fsm::StateIndex stop;
    } cases[] = {
        {0, "checkDrillContinue", Fsm::kNormalStop},
        {6, "checkWrenchesAndGear", Fsm::kNormalStop},
        {4, "checkGearAndRunningOnce1", Fsm::kThreadingStop},
        {5, "checkGearAndRunningOnce2", Fsm::kThreadingStop},
    };
    // Holds the stop states open; otherwise a stop could already have given way to idle when it is
    // checked.
    diagnostics.set("driveIsSecondInputClear", false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permission);
        toIdle();
        fsm->startRotationMotor(c.mode);
        // A cycle with the permission still granted shows that the stop comes from losing it and
        // not from the start.
        cycle();
        EXPECT_FALSE(is(c.stop));
        diagnostics.set(c.permission, false);
        cycle();
        EXPECT_TRUE(is(c.stop));
        // Granted again so that each row runs with one permission missing and no more.
        diagnostics.set(c.permission, true);
    }
}

TEST_F(RotationMotorTest, StopDrillingEndsTheDrillingAtTheNextCycle)
{
    toIdle();
    // An event delivered in idle must leave nothing behind: the drilling started afterwards
    // survives its first cycle.
    events.dispatch(rb::drillfsm::EvStopDrilling::prototype());
    events.deliver();
    fsm->startRotationMotor(0);
    cycle();
    EXPECT_TRUE(is(Fsm::kNormalStart));

    events.dispatch(rb::drillfsm::EvStopDrilling::prototype());
    // Delivery alone does not change the state. The request is acted on in the next cycle, which
    // is why the state is checked both before and after it.
    events.deliver();
    EXPECT_TRUE(is(Fsm::kNormalStart));
    cycle();
    EXPECT_TRUE(is(Fsm::kNormalStop));
}

TEST_F(RotationMotorTest, ChangeRpmKeepsTheSpeedInRange)
{
    // The speed is held between 0 and the 100 rpm maximum: -5 becomes 0 and 500 becomes 100, while
    // 42 passes unchanged. The ramp time goes through as given.
    const struct {
        double asked;
        const char* ramp;
    } cases[] = {{-5.0, "rampRpm 1.5 0"}, {500.0, "rampRpm 1.5 100"}, {42.0, "rampRpm 1.5 42"}};
    toDrilling();
    for (const auto& c : cases) {
        drive.calls.clear();
        fsm->changeRPM(c.asked, 1.5);
        EXPECT_EQ(std::vector<std::string>{c.ramp}, drive.calls);
    }
    EXPECT_TRUE(logger.has("RMNormalStartMainState::changeRPM, newRpm:42.000000, rampTime:1.500000"));

    // The restored speed is the last one changed to.
    fsm->changeRPM(80.0, 1.0);
    fsm->stopRotationMotor(0);
    cycle();
    fsm->startRotationMotor(0);
    // The new start has just commanded its own 20 rpm; clearing that leaves the restore alone,
    // which returns to 80 rpm with the 2 s start ramp.
    drive.calls.clear();
    fsm->restoreRPM();
    EXPECT_EQ(std::vector<std::string>{"rampRpm 2 80"}, drive.calls);
}

// The step percentages are 10, 20 and 30 % over the range from 20 to
// 100 rpm: a step up from 20 rpm is 10 % (22 rpm); a step down from 22 rpm
// divides by the factor there, 1.105.
TEST_F(RotationMotorTest, SpeedStepsUpStopAtThePowerLimit)
{
    toDrilling();
    fsm->stepRPM(0);
    EXPECT_EQ(std::vector<std::string>{"rampRpm 0.05 22"}, drive.calls);
    // The limit blocks steps up only. The refused step must also leave the stored speed at 22 rpm,
    // or the step down below would give another result.
    power.limitReached = true;
    drive.calls.clear();
    fsm->stepRPM(0);
    EXPECT_TRUE(drive.calls.empty());
    fsm->stepRPM(1);
    // At 22 rpm the percentage is 10 + (20 - 10) / (60 - 20) * 2 = 10.5, so 22 / 1.105 = 19.9095.
    // A step down may thus go below the start speed of 20 rpm.
    EXPECT_EQ(std::vector<std::string>{"rampRpm 0.05 19.9095"}, drive.calls);
    drive.calls.clear();
    // Direction 2 is neither up nor down and commands nothing.
    fsm->stepRPM(2);
    EXPECT_TRUE(drive.calls.empty());
}

// With start and maximum both 20, the middle is 20 as well. The speed is not below it, so the
// upper, zero-width segment applies and returns its lower percentage, 20 %, as 1.20.
TEST(RpmStepTest, StepFactorFollowsTheSegments)
{
    using rb::application::rotmotor::rpmStepFactor;
    // Start 20, maximum 100, middle 60; 10 %, 20 %, 30 %.
    const struct {
        // At 40 rpm the lower segment gives 10 + 0.25 * 20 = 15 %, at 80 rpm the upper one 20 +
        // 0.25 * 20 = 25 %. The sign of the speed is ignored, so -20 gives the same as 20.
        double rpm;
        double factor;
    } cases[] = {
        {20.0, 1.10}, {40.0, 1.15}, {60.0, 1.20}, {80.0, 1.25}, {100.0, 1.30}, {-20.0, 1.10},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.factor, rpmStepFactor(c.rpm, 20.0, 100.0, 10.0, 20.0, 30.0), 1e-12) << c.rpm;
    }
    // The middle belongs to the upper segment: a kink there shows it.
    EXPECT_NEAR(1.20, rpmStepFactor(60.0, 20.0, 100.0, 10.0, 20.0, 60.0), 1e-12);
    // The upper slope is now (60 - 20) / 40 = 1 per rpm, so 70 rpm gives 30 %. The lower slope
    // stays 0.25, so 59 rpm gives 10 + 0.25 * 39 = 19.75 %.
    EXPECT_NEAR(1.30, rpmStepFactor(70.0, 20.0, 100.0, 10.0, 20.0, 60.0), 1e-12);
    EXPECT_NEAR(1.1975, rpmStepFactor(59.0, 20.0, 100.0, 10.0, 20.0, 60.0), 1e-12);
    // Start and maximum alike: a finite step.
    EXPECT_NEAR(1.20, rpmStepFactor(20.0, 20.0, 20.0, 10.0, 20.0, 30.0), 1e-12);
}

TEST_F(RotationMotorTest, TorqueSteps)
{
    // Steps are 10 wide and held between 0 and this maximum: 700 + 10 is cut to 705, and 4 - 10 to
    // 0. Without a gear the step starts from 0, giving 10 or 0, and is not stored.
    db.setFloat(rotationtest::item(DBI_DRI_ROTA_MAX_TORQUE), 705.0);
    const struct {
        long gear;
        bool decrease;
        float before;
        const char* ramp;
        float after;
    } cases[] = {
        {1, false, 700.0f, "rampTorque 5 705", 705.0f},
        {1, true, 700.0f, "rampTorque 5 690", 690.0f},
        {2, true, 4.0f, "rampTorque 5 0", 0.0f},
        {0, false, 300.0f, "rampTorque 5 10", 300.0f},
        {0, true, 300.0f, "rampTorque 5 0", 300.0f},
    };
    for (const auto& c : cases) {
        // The drilling is started in gear 1 for every row; the gear under test is set afterwards,
        // so that it affects the torque step alone.
        gears.gear = 1;
        toDrilling();
        gears.gear = c.gear;
        // For gear 0 the gear 2 item serves as a witness: its 300 must still be there after the
        // step.
        const std::int32_t gearItem = c.gear == 1 ? DBI_DRILL_MAX_RUN_TORQUE_GEAR_1 : DBI_DRILL_MAX_RUN_TORQUE_GEAR_2;
        db.setFloat(rotationtest::item(gearItem), c.before);
        fsm->changeTorque(c.decrease);
        EXPECT_EQ(std::vector<std::string>{c.ramp}, drive.calls);
        EXPECT_FLOAT_EQ(c.after, readFloat(gearItem));
    }
}

TEST_F(RotationMotorTest, JogThreadingWithAndWithoutGear)
{
    param(DBI_DRI_THREADING_SPEED, 30.0f);
    param(DBI_DRI_THREADING_TORQUE, 300.0f);
    param(DBI_DRI_THREADING_STOP_TORQUE, 50.0f);
    fsm->onItemChanged(rotationtest::longOrder(DBI_DRI_JOG_HYD_MIN_MA_NO_GEAR, 200));
    fsm->onItemChanged(rotationtest::longOrder(DBI_DRI_JOG_HYD_MAX_MA_NO_GEAR, 900));
    toIdle();
    clearRecords();
    fsm->startRotationMotor(4);
    EXPECT_EQ(std::vector<std::string>{"limits 300 50"}, drive.calls);
    // In gear the lever scales the threading speed: 0.5 * 30 = 15 rpm.
    jog.lever = 0.5;
    drive.calls.clear();
    cycle();
    EXPECT_EQ(std::vector<std::string>{"setRpm 15"}, drive.calls);

    // Without a gear the same cycle commands an oil flow instead of a speed, and the current range
    // comes from the two orders given above.
    gears.gear = 0;
    jog.current = 600;
    drive.calls.clear();
    cycle();
    EXPECT_EQ(std::vector<std::string>{"flow 40"}, drive.calls);
    EXPECT_EQ("200..900", jog.range);

    // A value other than zero is put in first, so that the zero read at the end must have been
    // written by the stop.
    db.setLong(rotationtest::item(DBI_OUT_R_DRIVE_OIL_FLOW), 600);
    diagnostics.set("driveIsSecondInputClear", false);
    // Kind 0 gives a normal stop from drilling, but from threading it leads to the threading stop.
    fsm->stopRotationMotor(0);
    EXPECT_TRUE(is(Fsm::kThreadingStop));
    bool ok = false;
    EXPECT_EQ(0, db.getLong(rotationtest::item(DBI_OUT_R_DRIVE_OIL_FLOW), ok));
}

TEST(RotationMotorBuildTest, NullCollaboratorsAreNamed)
{
    RotationMotorFixture f;
    try {
        RotationMotorFixture::Fsm::Inputs inputs = f.inputs();
        // Two inputs are null, yet the failure has to name the thrust member. Another exception
        // type is not caught here and would fail the test.
        inputs.thrust = nullptr;
        inputs.ticks = nullptr;
        rb::application::rotmotor::buildRotationMotorFsm(nullptr, inputs);
        FAIL() << "built without the thrust object";
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("RMFSM::m_pThrust"), std::string::npos) << failure.what();
    }
}

} // namespace

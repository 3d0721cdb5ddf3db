// The drive motor machine on a manual tick over the real items: the
// switch-on sequence with its time-outs, stop through the disable states,
// the error path, ErrorOff's 30 s and the emergency stop.
#include "MotorControlFSM/DriveMotorControlFSM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DiagnosticsTest/FakeDiagnostics.h"
#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/RecordingEventReport.h"
#include "MotorTestRig.h"
#include "PeripheralDevices/WarningBeaconRequests.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "RigCommonTest/RecordingEventService.h"

using rb::motorcontrol::drive::DriveMotorControlFSM;
using rb::test::RecordingEventReport;
using Fsm = DriveMotorControlFSM;

namespace {

// A drive that stays in the switch-on state the test gives it.
class FakeDrive : public rb::motorcontrol::IGeneralDrive {
public:
    std::int32_t getSwitchOnState() override { return state; }
    // The requests are only recorded. The state does not follow them, so a test can hold the drive
    // back or let it run ahead.
    void requestReadyToSwitchOn() override { calls.emplace_back("ready"); }
    void gotoSwitchedOn() override { calls.emplace_back("switchedOn"); }
    void gotoOperationEnabled() override { calls.emplace_back("operationEnabled"); }
    void enableOperation() override { calls.emplace_back("enable"); }
    void disableOperation() override { calls.emplace_back("disable"); }
    void returnToSwitchedOn() override { calls.emplace_back("backToSwitchedOn"); }
    void returnToSwitchOnDisabled() override { calls.emplace_back("backToDisabled"); }
    void abortToSwitchOnDisabled() override { calls.emplace_back("abort"); }
    // As the tests use it: 1 is switch-on disabled, 2 ready to switch on, 3 switched on, 4
    // operation enabled and 5 a fault.
    std::int32_t state = 1;
    std::vector<std::string> calls;
};

// Fixture with one machine on a scripted drive. The drive and the diagnostics outlive a call of
// make(), so a test that changes them inside a loop has to set them back itself.
class DriveMotorTest : public motortest::MotorRig<Fsm> {
protected:
    DriveMotorTest()
    {
        // Gives the contactor output a defined value before the first machine is built.
        db.setBool(own(DBI_OUT_R_DRIVE_CONTACTOR_QUOR4), false);
        make(0);
    }
    // The machine goes before the drive it works on.
    ~DriveMotorTest() override { fsm.reset(); }

    void make(std::int32_t delaySeconds)
    {
        // Destroys the old machine before the new one is built. The assignment alone would build
        // the second while the first still works on the same beacon, drive and events.
        fsm.reset();
        fsm = std::make_unique<Fsm>(&beacon, &diagnostics, &report, &events, &statusBar, 0, &drive, &logger, 33,
                                    &keyLed, &ManualTickCount::ticks);
        // Items are in seconds, so the self-holding time is 5000 ms in the tests below.
        item(DBI_DRIVE_MOTOR_SELFHOLDING_TIMER, 5);
        item(DBI_DRIVE_MOTOR_DELAYED_START_TIMER, delaySeconds);
        // Drops what construction and the first items caused, so the tests count only their own
        // reports and statuses.
        report.clear();
        statusBar.sent.clear();
    }
    // The kind tells how the value is passed: 0 for a long, 2 for a bool.
    void item(std::int32_t id, std::int32_t value, std::int32_t kind = 0) { notify(id, value, kind); }
    void reply(bool on) { item(DBI_INP_V_AC_CONT_HYD_DRIVE_PUMP, on ? 1 : 0, 2); }
    bool is(Fsm::StateIndex index) const { return fsm->getCurrentState() == fsm->state(index); }
    bool contactor() { return flag(DBI_OUT_R_DRIVE_CONTACTOR_QUOR4); }
    // Both flags must be set, so a false result does not tell which one is missing.
    bool running() { return flag(DBI_HYDDRIVE_RUNNING) && flag(DBI_ALL_MOTORS_STARTED, 2); }
    // Start, answering each switch-on step at once.
    void startToOn()
    {
        fsm->start();
        cycle(); // contactor, ready requested
        drive.state = 2;
        cycle();
        drive.state = 3;
        cycle();
        drive.state = 4;
        cycle();
        cycle();
        // The contactor reply completes the start without a further cycle.
        reply(true);
        // A failed assertion returns from this helper only; the calling test carries on.
        ASSERT_TRUE(is(Fsm::kOn));
    }

    FakeDrive drive;
};

} // namespace

// Follows one complete run and checks the order of the drive requests in both directions. Stopping
// does not cut the contactor at once: the drive is led back step by step, and the contactor is off
// when Off is reached.
TEST_F(DriveMotorTest, SwitchOnSequenceToOnAndStopThroughTheDisableStates)
{
    // The root is entered before its child.
    EXPECT_EQ((std::vector<std::string>{"DriveMotorRootState::onEntry", "DriveMotorOffState::onEntry"}),
              logger.lines);
    startToOn();
    EXPECT_EQ((std::vector<std::string>{"ready", "switchedOn", "operationEnabled", "enable"}), drive.calls);
    EXPECT_TRUE(contactor());
    EXPECT_TRUE(running());
    EXPECT_EQ(2, fsm->getStartStage());
    EXPECT_EQ(1, keyLed.mode);
    EXPECT_TRUE(beacon.isOnRequested());
    EXPECT_EQ(RecordingEventReport::stateReport(EV_DRIVE_PUMP_STATUS_ON, true), report.reports().back());

    drive.calls.clear();
    fsm->stop();
    EXPECT_TRUE(is(Fsm::kDAOperationEnabled));
    // The drive has left operation enabled, so the next cycle moves one step on and the running
    // items go off.
    drive.state = 3;
    cycle();
    EXPECT_TRUE(is(Fsm::kDASwitchedOn));
    EXPECT_FALSE(running());
    cycle(); // still switched on: asked again
    drive.state = 1;
    cycle();
    EXPECT_TRUE(is(Fsm::kDAReadyToSwitchOn));
    cycle();
    EXPECT_TRUE(is(Fsm::kOff));
    EXPECT_FALSE(contactor());
    EXPECT_FALSE(beacon.isOnRequested());
    // The second backToDisabled comes from the extra cycle in which the drive still answered 3.
    EXPECT_EQ((std::vector<std::string>{"disable", "backToSwitchedOn", "backToDisabled", "backToDisabled"}),
              drive.calls);
    // Running once and off once: the steps in between add no status.
    EXPECT_EQ((std::vector<std::int32_t>{1, 0}), statusBar.sent);
}

// Runs the same refusal from both resting states. A refused start must leave the state as it is,
// and the next permitted one must go to the switch-on sequence, also out of ErrorOff.
TEST_F(DriveMotorTest, AStartFromOffOrErrorOffWaitsForTheLeversAndTheDrive)
{
    for (const bool fromErrorOff : {false, true}) {
        make(0);
        if (fromErrorOff) {
            // The short way into ErrorOff: the drive is not ready at the first cycle after the
            // start.
            diagnostics.set("driveIsReady", false);
            fsm->start();
            cycle();
            diagnostics.set("driveIsReady", true);
        }
        const Fsm::StateIndex stopped = fromErrorOff ? Fsm::kErrorOff : Fsm::kOff;
        ASSERT_TRUE(is(stopped)) << fromErrorOff;
        diagnostics.set("checkLeversAndDriveStart", false);
        fsm->start();
        EXPECT_TRUE(is(stopped)) << fromErrorOff;
        diagnostics.set("checkLeversAndDriveStart", true);
        fsm->start();
        EXPECT_TRUE(is(Fsm::kSwitchOnDisabled)) << fromErrorOff;
    }
}

// The 3 s item becomes 3000 ms. At 2990 ms the contactor is still off, and 20 ms later, at 3010
// ms, it is on.
TEST_F(DriveMotorTest, DelayedStartOfThreeSeconds)
{
    make(3);
    fsm->start();
    EXPECT_TRUE(is(Fsm::kSwitchOnDisabled));
    EXPECT_EQ("DMSwitchOnDisabledState::onEntry. Delayed start 3000[ms]", logger.lines.back());
    cycle(2990);
    EXPECT_FALSE(contactor());
    // The start check is asked with true while the delay runs and with false once it is over.
    EXPECT_EQ("isDriveMotorStartOk(true)", diagnostics.asked().back());
    cycle(20);
    EXPECT_TRUE(contactor());
    EXPECT_EQ("isDriveMotorStartOk(false)", diagnostics.asked().back());
}

// Each case starts normally and then gets a bad answer from the drive. All of them must end in
// ErrorOff with the contactor off and status 3, but only the time-outs report the motor error
// event.
TEST_F(DriveMotorTest, SwitchOnFailures)
{
    const struct {
        const char* name;
        std::int32_t stateAfterStart; // the drive's answer to ready-to-switch-on
        std::uint32_t wait;
        std::int32_t event; // 0: none
    } cases[] = {
        {"reply timeout", 1, 5001, EV_EMOTOR_HYD_DRIVE_MOTOR_ERROR},
        {"drive fault", 5, 10, 0},
        {"no switched-on within the self-holding time", 2, 5001, EV_EMOTOR_HYD_DRIVE_MOTOR_ERROR},
    };
    for (const auto& c : cases) {
        make(0);
        drive.state = 1;
        fsm->start();
        cycle();
        drive.state = c.stateAfterStart;
        cycle();
        // A fault leads to ErrorOff within the cycle above, so its wait is not run. The two
        // time-out cases are still in the sequence here and need theirs.
        if (!is(Fsm::kErrorOff)) {
            cycle(c.wait);
        }
        EXPECT_TRUE(is(Fsm::kErrorOff)) << c.name;
        if (c.event != 0) {
            EXPECT_EQ(1u, count(c.event)) << c.name;
        }
        EXPECT_FALSE(contactor()) << c.name;
        EXPECT_EQ(3, statusBar.sent.back()) << c.name;
    }
    // Not ready at the first cycle: no contact.
    make(0);
    diagnostics.set("driveIsReady", false);
    fsm->start();
    cycle();
    EXPECT_TRUE(is(Fsm::kErrorOff));
    // A drive that is not ready has an event of its own, different from the time-out.
    EXPECT_EQ(1u, count(EV_DRIVE_NO_CONTACT));
    diagnostics.set("driveIsReady", true);
}

// Puts the machine into one step, gives it one answer and runs a single cycle. While the drive is
// still at the step the request is repeated, past it the machine moves on, and a fault ends in
// ErrorOff without any request.
TEST_F(DriveMotorTest, ASwitchOnStepAsksAgainUntilTheDriveIsPastItOrAtFault)
{
    const struct {
        const char* name;
        Fsm::StateIndex step;
        std::int32_t at; // the drive's state when the step is entered
        std::int32_t answer;
        Fsm::StateIndex after;
        std::vector<std::string> calls;
    } cases[] = {
        {"ready, still there", Fsm::kReadyToSwitchOn, 2, 2, Fsm::kReadyToSwitchOn, {"switchedOn"}},
        {"ready, past switched on", Fsm::kReadyToSwitchOn, 2, 4, Fsm::kSwitchedOn, {"operationEnabled"}},
        {"ready, fault", Fsm::kReadyToSwitchOn, 2, 5, Fsm::kErrorOff, {}},
        {"switched on, still there", Fsm::kSwitchedOn, 3, 3, Fsm::kSwitchedOn, {"operationEnabled"}},
        {"switched on, back at ready", Fsm::kSwitchedOn, 3, 2, Fsm::kSwitchedOn, {}},
        {"switched on, fault", Fsm::kSwitchedOn, 3, 5, Fsm::kErrorOff, {}},
    };
    for (const auto& c : cases) {
        make(0);
        fsm->start();
        cycle();
        // One cycle per drive state up to the wanted one. For 3 this runs with 2 and then 3,
        // ending in the switched-on step. The loop leaves the state one too high, but the answer
        // replaces it before the next cycle.
        for (drive.state = 2; drive.state <= c.at; ++drive.state) {
            cycle();
        }
        ASSERT_TRUE(is(c.step)) << c.name;
        // Removes the requests made on the way, so that only the cycle under test is compared.
        drive.calls.clear();
        drive.state = c.answer;
        cycle();
        EXPECT_TRUE(is(c.after)) << c.name;
        EXPECT_EQ(c.calls, drive.calls) << c.name;
    }
}

// The switch-on sequence is not left by a stop request; the state must be the same before and
// after it.
TEST_F(DriveMotorTest, StopDuringSwitchOnIsIgnored)
{
    fsm->start();
    cycle();
    drive.state = 2;
    cycle();
    ASSERT_TRUE(is(Fsm::kReadyToSwitchOn));
    fsm->stop();
    EXPECT_TRUE(is(Fsm::kReadyToSwitchOn));
}

// Losing the contactor reply in On takes the same disable steps as a stop but ends in ErrorOff.
// The error status stays until that state times out.
TEST_F(DriveMotorTest, LostReplyLeadsThroughErrorToErrorOffAndBackToOff)
{
    startToOn();
    reply(false);
    cycle();
    EXPECT_TRUE(is(Fsm::kError));
    EXPECT_EQ(3, statusBar.sent.back());
    cycle();
    EXPECT_TRUE(is(Fsm::kDAOperationEnabled));
    EXPECT_EQ(0, fsm->getStartStage());
    // With the drive back at 1, three cycles pass the remaining disable steps one at a time.
    drive.state = 1;
    cycle();
    cycle();
    cycle();
    EXPECT_TRUE(is(Fsm::kErrorOff));
    EXPECT_EQ(3, statusBar.sent.back());
    // Exactly 30000 ms is not yet expired; the one extra millisecond is what leads to Off.
    cycle(30000);
    EXPECT_TRUE(is(Fsm::kErrorOff));
    cycle(1);
    EXPECT_TRUE(is(Fsm::kOff));
    EXPECT_EQ(0, statusBar.sent.back());
}

// The flag of the diagnostics stands for a rotation that has not stopped. While it is set, the
// contactor stays on in the ramp-down state, here for 5 s, and the disable steps begin only after
// it clears.
TEST_F(DriveMotorTest, ErrorWhileRotatingRampsDownFirst)
{
    startToOn();
    diagnostics.set("driveIsRunning", false);
    diagnostics.setFlag(true);
    cycle();
    cycle();
    EXPECT_TRUE(is(Fsm::kErrorRampDown));
    cycle(5000);
    EXPECT_TRUE(contactor());
    diagnostics.setFlag(false);
    cycle();
    EXPECT_TRUE(is(Fsm::kDAOperationEnabled));
}

// An emergency stop also keeps the contactor on until the rotation has ended. Afterwards the state
// is final for this test: neither a start nor a turn-off event leaves it.
TEST_F(DriveMotorTest, EmergencyStopWaitsForTheRotation)
{
    startToOn();
    diagnostics.setFlag(true);
    fsm->emergencyStop();
    EXPECT_TRUE(is(Fsm::kEmergency));
    cycle();
    EXPECT_TRUE(contactor());
    diagnostics.setFlag(false);
    cycle();
    EXPECT_FALSE(contactor());
    fsm->start();
    cycle();
    EXPECT_TRUE(is(Fsm::kEmergency));
    // The event is dispatched and then delivered, so the machine really gets to see it before the
    // state is checked.
    events.dispatch(rb::motorcontrol::EvTurnOffRotationMotor::prototype());
    events.deliver();
    EXPECT_TRUE(is(Fsm::kEmergency));
}

// The turn-off event has the same effect as stop(): the machine enters the first disable step
// instead of going straight to Off.
TEST_F(DriveMotorTest, TurnOffEventStopsARunningDrive)
{
    startToOn();
    events.dispatch(rb::motorcontrol::EvTurnOffRotationMotor::prototype());
    events.deliver();
    EXPECT_TRUE(is(Fsm::kDAOperationEnabled));
}

// The lube motor machine on a manual tick over the real items: the flow
// confirmation, the error paths with the rotation still active, the lost
// supply, cold oil and the emergency stop.
#include "MotorControlFSM/LubeMotorControlFSM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DiagnosticsTest/FakeDiagnostics.h"
#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/RecordingEventReport.h"
#include "MotorTestRig.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "RigCommonTest/RecordingEventService.h"

using rb::test::RecordingEventReport;

namespace {

// Fixture for the lube machine with oil at 20 degrees and a low limit of 5, so the temperature
// does not hinder a start unless a test changes it.
class LubeMotorTest : public motortest::MotorRig<LubeMotorControlFSM> {
protected:
    LubeMotorTest()
    {
        // Both pump outputs get a defined value, since the tests read either one.
        db.setBool(own(DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4), false);
        db.setBool(own(DBI_OUT_R_ELECTRIC_LUBE_PUMP_QUOR4), false);
        db.setFloat(own(DBI_INP_V_LUBE_OIL_TEMP), 20.0);
        db.setFloat(own(DBI_DRI_LUBE_LOW_TEMP_LIMIT), 5.0);
        make(true);
    }

    void make(bool lowTemperature, bool hydraulic = true)
    {
        // The old machine goes first, so that two of them never share the beacon, valve and
        // events.
        fsm.reset();
        LubeMotorControlFSM::Inputs in = machineInputs(122);
        // The electric pump is always enabled; the hydraulic motor decides which output a test
        // sees.
        in.electricPump = true;
        in.hydraulicMotor = hydraulic;
        in.lowTemperatureSystem = lowTemperature;
        fsm = std::make_unique<LubeMotorControlFSM>(in);
        item(DBI_LUBE_MOTOR_SELFHOLDING_TIMER, 5);
        // The supply must be reported as present. A machine in On that loses it goes to ErrorOff.
        item(DBI_INP_V_HIGH_VOLTAGE_QUOR4, 1);
        // Removes the calls made during construction, so that the tests compare only their own.
        auxValve.calls.clear();
        statusBar.sent.clear();
        report.clear();
    }
    // A change notification of an item with its new value.
    void item(std::int32_t id, std::int32_t value)
    {
        notify(id, value, id == DBI_LUBE_MOTOR_SELFHOLDING_TIMER ? 0 : 2); // long or bool
    }
    bool output(std::int32_t id = DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4) { return flag(id); }
    bool running() { return flag(DBI_LUBE_MOTOR_RUNNING); }
    // Start, flow, one cycle: the shortest way to On. A failed assertion ends only this helper and
    // not the test.
    void startToOn()
    {
        fsm->start(0);
        item(DBI_INP_V_LUBE_OIL_FLOW, 1);
        cycle();
        ASSERT_EQ(fsm->onState(), fsm->getCurrentState());
    }

};

} // namespace

// Flow after 4 s is within the 5 s self-holding time and confirms the start. The valve request
// made at the start is released by the stop, and the key light changes from mode 2 to mode 1 on
// reaching On.
TEST_F(LubeMotorTest, FlowConfirmsTheStart)
{
    fsm->start(0);
    EXPECT_EQ(fsm->startupState(), fsm->getCurrentState());
    EXPECT_TRUE(output());
    EXPECT_FALSE(output(DBI_OUT_R_ELECTRIC_LUBE_PUMP_QUOR4)); // the hydraulic motor takes precedence
    EXPECT_EQ(std::vector<std::string>{"request 10"}, auxValve.calls);
    EXPECT_EQ(2, keyLed.mode);
    cycle(4000);
    item(DBI_INP_V_LUBE_OIL_FLOW, 1);
    cycle();
    EXPECT_EQ(fsm->onState(), fsm->getCurrentState());
    EXPECT_TRUE(running());
    EXPECT_EQ(1, keyLed.mode);
    fsm->stop();
    EXPECT_EQ(fsm->offState(), fsm->getCurrentState());
    EXPECT_FALSE(output());
    EXPECT_FALSE(running());
    EXPECT_EQ((std::vector<std::string>{"request 10", "release 10"}), auxValve.calls);
    EXPECT_EQ((std::vector<std::int32_t>{1, 0}), statusBar.sent);
}

// Without flow the start is still pending at exactly 5000 ms and fails one millisecond later.
TEST_F(LubeMotorTest, NoFlowWithinTheSelfHoldingTime)
{
    fsm->start(0);
    cycle(5000);
    EXPECT_EQ(fsm->startupState(), fsm->getCurrentState());
    cycle(1);
    EXPECT_EQ(fsm->errorState(), fsm->getCurrentState());
    EXPECT_EQ(RecordingEventReport::eventReport(EV_EMOTOR_LUBEMOTOR_ERROR), report.reports().back());
    EXPECT_TRUE(output()); // lubricating on in Error
    // Nothing is rotating, so Error lasts a single cycle before the output goes off.
    cycle();
    EXPECT_EQ(fsm->errorOffState(), fsm->getCurrentState());
    EXPECT_FALSE(output());
    EXPECT_EQ(3, statusBar.sent.back());
    // Even a minute changes nothing here, whereas ErrorOff of the drive machine ends by itself
    // after 30 s.
    cycle(60000);
    EXPECT_EQ(fsm->errorOffState(), fsm->getCurrentState()); // no time-out
    // A permitted start clears the error.
    fsm->start(0);
    EXPECT_EQ(fsm->startupState(), fsm->getCurrentState());
    // The running status goes out as soon as the restart writes its output, before any flow.
    EXPECT_EQ(1, statusBar.sent.back());
}

// A start refused by the temperature check must leave Off and ErrorOff unchanged, and a permitted
// one must lead to Startup from either.
TEST_F(LubeMotorTest, AStartFromOffOrErrorOffWaitsForTheOilTemperature)
{
    for (const bool fromErrorOff : {false, true}) {
        make(true);
        if (fromErrorOff) {
            fsm->start(0);
            // The time-out leads to Error, and the next cycle on to ErrorOff.
            cycle(5001);
            cycle();
        }
        const auto* stopped = fromErrorOff ? fsm->errorOffState() : fsm->offState();
        ASSERT_EQ(stopped, fsm->getCurrentState()) << fromErrorOff;
        diagnostics.set("lubeCheckTemperature", false);
        fsm->start(0);
        EXPECT_EQ(stopped, fsm->getCurrentState()) << fromErrorOff;
        diagnostics.set("lubeCheckTemperature", true);
        fsm->start(0);
        EXPECT_EQ(fsm->startupState(), fsm->getCurrentState()) << fromErrorOff;
    }
}

// The counterpart of the missing-flow case: with the rotation still active, Error leads to the
// ramp-down state. The pump keeps running there for as long as the flag is set, 10 s here, and
// goes off only afterwards.
TEST_F(LubeMotorTest, ErrorWhileRotatingLubricatesUntilTheRotationStops)
{
    startToOn();
    diagnostics.set("lubeHasError", true);
    diagnostics.setFlag(true);
    cycle();
    EXPECT_EQ(fsm->errorState(), fsm->getCurrentState());
    cycle();
    EXPECT_EQ(fsm->errorRampDownState(), fsm->getCurrentState());
    cycle(10000);
    EXPECT_TRUE(output());
    diagnostics.setFlag(false);
    cycle();
    EXPECT_EQ(fsm->errorOffState(), fsm->getCurrentState());
    EXPECT_FALSE(output());
}

// A warning changes the status to 2 and keeps the machine in On. Losing the high voltage ends in
// ErrorOff after a single cycle, without the Error state being seen in between.
TEST_F(LubeMotorTest, LostSupplyAndWarnings)
{
    startToOn();
    diagnostics.set("lubeHasWarning", true);
    cycle();
    EXPECT_EQ(2, statusBar.sent.back());
    item(DBI_INP_V_HIGH_VOLTAGE_QUOR4, 0);
    cycle();
    EXPECT_EQ(fsm->errorOffState(), fsm->getCurrentState());
    // The last report is the state report of the machine and not an error event.
    EXPECT_TRUE(report.reports().back().withState); // no event of its own
}

// At 3 degrees with a limit of 5 the machine enters Startup but writes no output, requests no
// valve and sends no status. No flow can follow, so the self-holding time ends the start.
TEST_F(LubeMotorTest, ColdOilOnlyBlocksSwitchingOn)
{
    db.setFloat(own(DBI_INP_V_LUBE_OIL_TEMP), 3.0);
    fsm->start(0);
    EXPECT_EQ(fsm->startupState(), fsm->getCurrentState());
    EXPECT_FALSE(output());
    EXPECT_TRUE(auxValve.calls.empty());
    EXPECT_TRUE(statusBar.sent.empty());
    cycle(5001);
    EXPECT_EQ(fsm->errorState(), fsm->getCurrentState());

    // Started warm, the oil cools: a stop still switches the output off.
    make(true);
    // make() does not restore the oil temperature, so it is set back before the warm start.
    db.setFloat(own(DBI_INP_V_LUBE_OIL_TEMP), 20.0);
    startToOn();
    db.setFloat(own(DBI_INP_V_LUBE_OIL_TEMP), 3.0);
    fsm->stop();
    EXPECT_FALSE(output());
    EXPECT_FALSE(running());
    EXPECT_EQ("release 10", auxValve.calls.back());
    // At the limit the output is written.
    db.setFloat(own(DBI_INP_V_LUBE_OIL_TEMP), 5.0);
    fsm->start(0);
    EXPECT_TRUE(output());
}

// The pump goes on lubricating until the rotation has stopped, and only then does the emergency
// state switch it off.
TEST_F(LubeMotorTest, EmergencyStopWaitsForTheRotation)
{
    startToOn();
    diagnostics.setFlag(true);
    fsm->emergencyStop();
    EXPECT_EQ(fsm->emergencyState(), fsm->getCurrentState());
    cycle();
    EXPECT_TRUE(output());
    diagnostics.setFlag(false);
    cycle();
    EXPECT_FALSE(output());
    // Cleared after the stop, so a second release or a request from the ignored start would show
    // up in the list.
    auxValve.calls.clear();
    cycle();
    fsm->start(0);
    EXPECT_TRUE(auxValve.calls.empty()); // stopped once, starts ignored
    EXPECT_EQ(fsm->emergencyState(), fsm->getCurrentState());
}

// Without the hydraulic motor the electric output is used and the auxiliary valve is not touched.
// The turn-off event then leads directly to Off, as a stop does.
TEST_F(LubeMotorTest, ElectricPumpAndTurnOff)
{
    make(false, false);
    startToOn();
    EXPECT_TRUE(output(DBI_OUT_R_ELECTRIC_LUBE_PUMP_QUOR4));
    EXPECT_TRUE(auxValve.calls.empty());
    events.dispatch(rb::motorcontrol::EvTurnOffLubeMotor::prototype());
    events.deliver();
    EXPECT_EQ(fsm->offState(), fsm->getCurrentState());
    EXPECT_FALSE(output(DBI_OUT_R_ELECTRIC_LUBE_PUMP_QUOR4));
}

// The thrust motor machine on a manual tick over the real items: start,
// delayed start, the contactor supervision, stop with unload, errors,
// emergency stop and the turn-off event.
#include "MotorControlFSM/ThrustMotorControlFSM.h"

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
#include "ZelGeneralTest/ManualClocks.h"

using rb::test::RecordingEventReport;

namespace {

class ThrustMotorTest : public motortest::MotorRig<ThrustMotorControlFSM> {
protected:
    ThrustMotorTest()
    {
        db.setBool(own(DBI_INP_V_THRUST_PUMP_CONTACTOR), false);
        db.setBool(own(DBI_OUT_R_THRUST_PUMP), false);
        make(0);
    }

    // Keeping the auxiliary valve, key 34, unloading 200 ms.
    ThrustMotorControlFSM::Inputs thrustInputs(std::int32_t delayMs)
    {
        ThrustMotorControlFSM::Inputs in = machineInputs(34);
        in.warningBeacon = &beacon;
        in.keepAuxValve = 1;
        in.unloadTimeMs = 200;
        in.delayedStartTimeMs = delayMs;
        return in;
    }
    void make(std::int32_t delayMs)
    {
        fsm.reset();
        fsm = std::make_unique<ThrustMotorControlFSM>(thrustInputs(delayMs));
        report.clear();
    }
    bool pump() { return flag(DBI_OUT_R_THRUST_PUMP); }
    bool running() { return flag(DBI_THRUST_MOTOR_RUNNING) && flag(DBI_ALL_MOTORS_STARTED, 1); }
    void startToOn()
    {
        fsm->start(0);
        db.setBool(own(DBI_INP_V_THRUST_PUMP_CONTACTOR), true);
        cycle();
        ASSERT_EQ(fsm->onState(), fsm->getCurrentState());
    }

};

} // namespace

TEST_F(ThrustMotorTest, StartWithoutDelayReachesStartupWithinTheCall)
{
    EXPECT_EQ(fsm->offState(), fsm->getCurrentState());
    fsm->start(0);
    EXPECT_EQ(fsm->startupState(), fsm->getCurrentState());
    EXPECT_TRUE(beacon.isOnRequested());
    EXPECT_TRUE(pump());
    EXPECT_EQ(1, fsm->getStartStage());
    EXPECT_EQ(2, keyLed.mode);
    db.setBool(own(DBI_INP_V_THRUST_PUMP_CONTACTOR), true);
    cycle();
    EXPECT_EQ(fsm->onState(), fsm->getCurrentState());
    EXPECT_TRUE(running());
    EXPECT_EQ(2, fsm->getStartStage());
    EXPECT_EQ(1, keyLed.mode);
    cycle(); // the running status comes from the cycles in On
    diagnostics.set("thrustHasWarning", true);
    cycle();
    diagnostics.set("thrustHasWarning", false);
    cycle();
    EXPECT_EQ((std::vector<std::int32_t>{0, 1, 2, 1}), statusBar.sent);
    EXPECT_EQ((std::vector<std::string>{"ThrustMotorOffState::onEntry", "ThrustMotorWaitForDelayedStartState::onEntry",
                                        "ThrustMotorStartupState::onEntry", "ThrustMotorOnState::onEntry"}),
              logger.lines);
    EXPECT_EQ(RecordingEventReport::stateReport(EV_THRUST_PUMP_STATUS_ON, true), report.reports().back());
}

TEST_F(ThrustMotorTest, StartRefusedWithLeversNotNeutral)
{
    diagnostics.set("checkLeversAndThrustStart", false);
    fsm->start(0);
    EXPECT_EQ(fsm->offState(), fsm->getCurrentState());
    EXPECT_EQ(0, fsm->getStartStage());
    EXPECT_EQ(0, keyLed.mode);
    EXPECT_FALSE(beacon.isOnRequested());
}

TEST_F(ThrustMotorTest, DelayedStartOfThreeSeconds)
{
    make(3000);
    fsm->start(0);
    EXPECT_EQ(fsm->waitState(), fsm->getCurrentState());
    EXPECT_FALSE(pump());
    cycle(3000);
    EXPECT_EQ(fsm->waitState(), fsm->getCurrentState());
    cycle(1);
    EXPECT_EQ(fsm->startupState(), fsm->getCurrentState());
    EXPECT_TRUE(pump());
    // Losing the start permission while starting is an error.
    diagnostics.set("checkLeversAndThrustStart", false);
    cycle();
    EXPECT_EQ(fsm->errorState(), fsm->getCurrentState());
    EXPECT_FALSE(pump());
}

TEST_F(ThrustMotorTest, MissingContactorReplyIsOneError)
{
    fsm->start(0);
    for (int i = 0; i < 49; ++i) {
        cycle(100);
    }
    EXPECT_EQ(fsm->startupState(), fsm->getCurrentState());
    cycle(101);
    EXPECT_EQ(fsm->errorState(), fsm->getCurrentState());
    for (int i = 0; i < 20; ++i) {
        diagnostics.set("thrustHasError", true);
        cycle(100);
    }
    EXPECT_EQ(1u, count(EV_EMOTOR_THRUSTMOTOR_ERROR));
    EXPECT_FALSE(pump());
    EXPECT_EQ(3, statusBar.sent.back());
    EXPECT_FALSE(beacon.isOnRequested());
    // The error clears: through unload to Off.
    diagnostics.set("thrustHasError", false);
    cycle();
    EXPECT_EQ(fsm->unloadState(), fsm->getCurrentState());
    cycle(201);
    EXPECT_EQ(fsm->offState(), fsm->getCurrentState());
}

TEST_F(ThrustMotorTest, SelfHoldingTimeChangeTakesEffectAtTheNextStart)
{
    fsm->start(0);
    DbParamOrder order;
    order.initShort(DBI_THRUST_MOTOR_SELFHOLDING_TIMER, -3, 12, 0, 0, 0, 0);
    fsm->onItemChanged(order);
    EXPECT_EQ(12000, fsm->getSelfHoldingTimeMs());
    cycle(5001);
    EXPECT_EQ(fsm->errorState(), fsm->getCurrentState());
    cycle();
    cycle(201);
    ASSERT_EQ(fsm->offState(), fsm->getCurrentState());
    fsm->start(0);
    cycle(11999);
    EXPECT_EQ(fsm->startupState(), fsm->getCurrentState());
    cycle(2);
    EXPECT_EQ(fsm->errorState(), fsm->getCurrentState());
}

TEST_F(ThrustMotorTest, StopUnloadsForTwoHundredMilliseconds)
{
    startToOn();
    auxValve.calls.clear();
    fsm->stop();
    EXPECT_EQ(fsm->unloadState(), fsm->getCurrentState());
    EXPECT_EQ(std::vector<std::string>{"releaseAll"}, auxValve.calls);
    EXPECT_TRUE(pump());
    cycle(200);
    EXPECT_TRUE(pump());
    cycle(1);
    EXPECT_EQ(fsm->offState(), fsm->getCurrentState());
    EXPECT_FALSE(pump());
    EXPECT_FALSE(running());
    EXPECT_FALSE(beacon.isOnRequested());
    EXPECT_EQ(0, keyLed.mode);
    EXPECT_EQ(0, fsm->getStartStage());
}

TEST_F(ThrustMotorTest, WithoutKeepingTheAuxValveUserElevenIsReleased)
{
    fsm.reset();
    ThrustMotorControlFSM::Inputs in = thrustInputs(0);
    in.keepAuxValve = 0;
    fsm = std::make_unique<ThrustMotorControlFSM>(in);
    EXPECT_EQ(std::vector<std::string>{"release 11"}, auxValve.calls);
}

TEST_F(ThrustMotorTest, EmergencyStopEndsForGood)
{
    startToOn();
    fsm->emergencyStop();
    EXPECT_EQ(fsm->emergencyState(), fsm->getCurrentState());
    EXPECT_TRUE(pump());
    ManualTickCount::pass(1);
    fsm->cycle();
    EXPECT_TRUE(pump()); // not more than 1 ms yet
    cycle(1);
    EXPECT_FALSE(pump());
    EXPECT_FALSE(running());
    report.clear();
    cycle();
    fsm->start(0);
    cycle();
    EXPECT_EQ(fsm->emergencyState(), fsm->getCurrentState());
    EXPECT_TRUE(report.reports().empty());
}

TEST_F(ThrustMotorTest, TurnOffEventActsAsStop)
{
    startToOn();
    events.dispatch(rb::motorcontrol::EvTurnOffThrustMotor::prototype());
    events.deliver();
    EXPECT_EQ(fsm->unloadState(), fsm->getCurrentState());
}

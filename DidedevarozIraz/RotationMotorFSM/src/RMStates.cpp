/*
 * Carries the rotation motor through power-up, idle, running, stopping and emergency ramps, acting
 * on the drive, the parameters and the diagnostics that the states share through m_fsm. Idle turns
 * a start mode into a start state, whose entry raises the running item and sets the drive going.
 * Execute then polls the conditions each cycle and leaves through changeState. The stop states
 * start their ramp on entry and lower the shared flags on exit, so a start state relies on its
 * stop state to undo what it raised. Jogging and the oil flow go through the operations object,
 * here the hydraulic one.
 */
#include "RMStates.h"

#include "RBInterface/RigDataPointIds.h"
#include "RotationMotorFSM/RpmStep.h"
#include "Tools/WholeMs.h"

namespace rb::application::rotmotor {

// Lowering the running item through setRotationMotorRunning also clears the latched stop-drilling
// request, so the request that ended this rotation is not carried into the next one.
void endRotation(Fsm& fsm)
{
    fsm.setTimeCounter(false);
    fsm.parameters().setRotationMotorRunning(false);
}

namespace {

// The end of a drilling rotation: the rotation's end, drilling no longer
// active and the diagnostics' flag down.
void endDrilling(Fsm& fsm)
{
    endRotation(fsm);
    fsm.parameters().setDrillingActive(false);
    fsm.diagnostics().setFlag(false);
}

// Ramps the speed and the torque to 0 over rampTime seconds.
void rampToStop(Fsm& fsm, double rampTime)
{
    fsm.drive().rampRpm(rampTime, 0.0);
    fsm.drive().rampTorque(rampTime, 0.0);
}

// The end of a ramp to stop: once the drive's second input is clear, the
// torque goes to 0 and the machine to idle.
void idleOnceStopped(Fsm& fsm)
{
    // Polled from execute, so the machine simply stays in its stop state while the input is not
    // yet clear.
    if (fsm.diagnostics().driveIsSecondInputClear()) {
        // The torque is zeroed before the state change, so idle is entered with no torque
        // commanded.
        fsm.drive().setTorque(0.0);
        fsm.changeState(Fsm::kIdle);
    }
}

} // namespace

void RMRootState::link()
{
    linkTo(nullptr, m_fsm.state(Fsm::kPowerOff));
}

void RMPowerOffMainState::onEntry()
{
    m_fsm.debugLogger().print("RMPowerOffMainState::onEntry");
}

void RMPowerOnMainState::onEntry()
{
    m_fsm.debugLogger().print("RMPowerOnMainState::onEntry");
    // The delayed start time is in seconds and the watch counts milliseconds, hence the factor: a
    // self-holding time of 2000 and a delay of 3 allow 5000 ms for the start.
    m_timer.startWithTimeout(m_fsm.getSelfHoldingTime() + m_fsm.parameters().getDriveMotorDelayedStartTime() * 1000,
                             true);
}

// The drive is operation-enabled two cycles before the drive motor reports
// running; idle, whose supervision asks for the running drive motor, waits
// for both.
void RMPowerOnMainState::execute()
{
    // Tested before the timer, and followed by a return, so a start that completes in the cycle in
    // which the time runs out still reaches idle.
    if (m_fsm.isRotationSystemStarted() && m_fsm.drive().getState() == 4 && m_fsm.diagnostics().driveIsRunning()) {
        m_fsm.changeState(Fsm::kIdle);
        return;
    }
    if (m_timer.isExpired()) {
        m_fsm.changeState(Fsm::kPowerOff);
    }
}

void RMIdleMainState::onEntry()
{
    m_fsm.debugLogger().print("RMIdleMainState::onEntry");
}

void RMIdleMainState::execute()
{
    if (!m_fsm.isRotationSystemStarted()) {
        m_fsm.changeState(Fsm::kPowerOff);
    }
}

// Nothing rotates while idle, and the lube motor starts only once the drive
// motor runs: the drive-motor checks with their lube veto would take the
// power off before the lube motor could start. Idle therefore supervises
// the drive motor alone; every start permission keeps the lube veto.
void RMIdleMainState::supervise()
{
    if (!m_fsm.diagnostics().driveIsRunning()) {
        m_fsm.changeState(Fsm::kEmergencyStop);
    }
}

// With nothing rotating there is no ramp to wait for, so this goes straight to power-off instead
// of through the emergency stop state.
void RMIdleMainState::emergencyStopActivated()
{
    m_fsm.debugLogger().print("RMIdleMainState::emergencyStopActivated");
    m_fsm.changeState(Fsm::kPowerOff);
}

// The mode is an index into the table: 0 gives the normal start, 2 the automatic make-up and 6
// pipe picking. A mode outside 0 to 6, such as -1 or 7, or an unmet secondary condition is ignored
// and the machine stays idle.
void RMIdleMainState::startRotationMotor(int mode)
{
    // The order of the entries is the meaning of the mode numbers, and the range check below has
    // to change together with the length of the table.
    static const Fsm::StateIndex kStartStates[] = {
        Fsm::kNormalStart,     Fsm::kMakeUpStart,       Fsm::kAutoMakeUpStart,  Fsm::kBreakOutStart,
        Fsm::kThreadingStart,  Fsm::kUnThreadingStart,  Fsm::kPipePickingStart,
    };
    if (mode < 0 || mode > 6 || !m_fsm.diagnostics().isSecondaryConditionMet()) {
        return;
    }
    m_fsm.changeState(kStartStates[mode]);
}

// Torque is set at once to the run torque of the current gear while only the speed is ramped. The
// parameter setters also clear a stop-drilling request left from before, which execute would
// otherwise take as a reason to stop in its first cycle.
void RMNormalStartMainState::onEntry()
{
    m_fsm.debugLogger().print("RMNormalStartMainState::onEntry");
    RotationParameters& parameters = m_fsm.parameters();
    m_fsm.setTimeCounter(true);
    parameters.setRotationMotorRunning(true);
    parameters.setDrillingActive(true);
    m_fsm.diagnostics().setFlag(true);
    const double startRpm = parameters.getStartRpm();
    m_fsm.drive().setTorque(parameters.getDrillMaxRunTorque());
    m_fsm.drive().rampRpm(parameters.getDrillStartRampTime(), startRpm);
    m_fsm.setSpeedSetPoint(startRpm);
    // Zero stands for nothing remembered. An earlier speed is kept, so restoreRPM can bring it
    // back although this rotation begins at the start rpm.
    if (m_fsm.getRememberedSpeed() == 0.0) {
        m_fsm.setRememberedSpeed(startRpm);
    }
}

void RMNormalStartMainState::execute()
{
    // The stop-drilling event is only latched by the parameters when it arrives; this poll is what
    // turns it into a normal stop.
    if (!m_fsm.diagnostics().checkDrillContinue() || m_fsm.parameters().isStopDrillingSeen()) {
        m_fsm.changeState(Fsm::kNormalStop);
    }
}

// Kind 2 is the quick stop and 1 the torque ramp-down; other values fall back to the normal stop,
// so an unknown kind still stops the rotation.
void RMNormalStartMainState::stopRotationMotor(int kind)
{
    if (kind == 2) {
        m_fsm.debugLogger().print("RMNormalStartMainState Quick Stop");
        m_fsm.changeState(Fsm::kQuickStop);
    } else if (kind == 1) {
        m_fsm.changeState(Fsm::kTorqueRampDown);
    } else {
        m_fsm.changeState(Fsm::kNormalStop);
    }
}

// Clamps the request to 0 up to the maximum of the current mode: with a maximum of 60, 75 becomes
// 60 and -5 becomes 0. The set point, the remembered speed and the drive all get the clamped
// value, so later steps start from what was really commanded.
void RMNormalStartMainState::changeRPM(double newRpm, double rampTime)
{
    m_fsm.debugLogger().print("RMNormalStartMainState::changeRPM, newRpm:%f, rampTime:%f", newRpm, rampTime);
    const double maxRpm = m_fsm.parameters().getMaxRpm();
    double rpm = newRpm;
    if (rpm < 0.0) {
        rpm = 0.0;
    } else if (rpm > maxRpm) {
        rpm = maxRpm;
    }
    m_fsm.setSpeedSetPoint(rpm);
    m_fsm.setRememberedSpeed(rpm);
    m_fsm.drive().rampRpm(rampTime, rpm);
}

void RMNormalStartMainState::restoreRPM()
{
    m_fsm.setSpeedSetPoint(m_fsm.getRememberedSpeed());
    m_fsm.drive().rampRpm(m_fsm.parameters().getDrillStartRampTime(), m_fsm.getSpeedSetPoint());
}

void RMNormalStartMainState::stepRPM(int direction)
{
    const double r = m_fsm.getSpeedSetPoint();
    const double f = rpmStepFactor(r, m_fsm.parameters().getStartRpm(), m_fsm.parameters().getMaxRpm(),
                                   m_fsm.readFloat(DBI_DRILL_RPM_INCDEC_PROCENT_MIN),
                                   m_fsm.readFloat(DBI_DRILL_RPM_INCDEC_PROCENT_MIDDLE),
                                   m_fsm.readFloat(DBI_DRILL_RPM_INCDEC_PROCENT_MAX));
    if (direction == 0) {
        // The power limit blocks only the increase; lowering the speed stays possible when the
        // limit is reached.
        if (!m_fsm.powerManagement().isPowerLimitReached()) {
            changeRPM(r * f, m_cycleTimeSeconds);
        }
    } else if (direction == 1) {
        changeRPM(r / f, m_cycleTimeSeconds);
    }
}

// Moves the run torque of gear 1 or 2 by one step and keeps it between 0 and the rotation maximum.
// With a step of 2, 1.5 goes down to 0, and 49 under a maximum of 50 goes up to 50.
void RMNormalStartMainState::changeTorque(bool decrease)
{
    const long gear = m_fsm.gearControl().getCurrentGear();
    const double step = m_fsm.parameters().getTorqueStep();
    const std::int32_t item = gear == 1 ? DBI_DRILL_MAX_RUN_TORQUE_GEAR_1 : DBI_DRILL_MAX_RUN_TORQUE_GEAR_2;
    double torque = gear == 1 || gear == 2 ? m_fsm.readFloat(item) : 0.0;
    if (decrease) {
        torque = torque - step < 0.0 ? 0.0 : torque - step;
    } else {
        const double maxTorque = m_fsm.readFloat(DBI_DRI_ROTA_MAX_TORQUE);
        torque = torque + step > maxTorque ? maxTorque : torque + step;
    }
    if (gear == 1 || gear == 2) {
        // This is the item behind getDrillMaxRunTorque, so the adjusted torque is not just a
        // matter of the running rotation.
        m_fsm.writeFloat(item, torque);
    }
    m_fsm.drive().rampTorque(5.0, torque);
}

// Done on exit rather than on entry, so the flags stay up while this state's ramp is running.
void RMDrillStopState::onExit()
{
    endDrilling(m_fsm);
}

void RMDrillStopState::execute()
{
    idleOnceStopped(m_fsm);
}

void RMNormalStopMainState::onEntry()
{
    m_fsm.debugLogger().print("RMNormalStopMainState::onEntry");
    rampToStop(m_fsm, m_fsm.parameters().getDrillStopRampTime());
}

// Only the step up to a quick stop is taken; repeating a normal stop does not restart the ramp.
void RMNormalStopMainState::stopRotationMotor(int kind)
{
    if (kind == 2) {
        m_fsm.changeState(Fsm::kQuickStop);
    }
}

void RMQuickStopMainState::onEntry()
{
    m_fsm.debugLogger().print("RMQuickStopMainState::onEntry");
    rampToStop(m_fsm, m_fsm.parameters().getQuickStopRampTime());
}

void RMTorqueRampDownMainState::onEntry()
{
    m_fsm.debugLogger().print("RMTorqueRampDownMainState::onEntry");
    // The flag stays up until monitorTorqueRampDown sees the oil pressure output at 0.
    m_fsm.setTorqueRampDownActive(true);
    rampToStop(m_fsm, m_fsm.parameters().getTorqueLimitStopRampTime());
    m_pressureRampStarted = false;
}

// The rotation is over here as in every other stop: the drive and lube
// machines wait for the rotation-active flag to fall before they stop.
void RMTorqueRampDownMainState::onExit()
{
    endDrilling(m_fsm);
}

void RMEmergencyStopMainState::onEntry()
{
    m_fsm.debugLogger().print(" RMEmergencyStopMainState::onEntry");
    rampToZero(&IGeneralDrive::rampRpm);
}

// The ramp on entry covers only the speed, so the torque has to be taken away here.
void RMEmergencyStopMainState::onExit()
{
    m_fsm.drive().setTorque(0.0);
    endDrilling(m_fsm);
}

// The caller chooses speed or torque by passing the drive method. The watch gets the ramp time in
// milliseconds, 2.5 s becoming 2500, and its expiry, not a reading from the drive, leads to
// power-off.
void RMEmergencyRampState::rampToZero(void (IGeneralDrive::*ramp)(double rampTime, double target))
{
    const double rampTime = m_fsm.parameters().getQuickStopRampTime();
    (m_fsm.drive().*ramp)(rampTime, 0.0);
    m_timer.startWithTimeout(ruDedu::tools::wholeMs(rampTime), true);
}

void RMEmergencyRampState::execute()
{
    if (m_timer.isExpired()) {
        m_fsm.changeState(Fsm::kPowerOff);
    }
}

void RMTorqueEmergencyStopMainState::onEntry()
{
    m_fsm.debugLogger().print("RMTorqueEmergencyStopMainState::onEntry");
    rampToZero(&IGeneralDrive::rampTorque);
}

// The counterpart of the speed version: torque was ramped, so the rpm is zeroed here. The torque
// ramp-down state has already lowered the drilling item in its own onExit when it leads here.
void RMTorqueEmergencyStopMainState::onExit()
{
    m_fsm.drive().setRpm(0.0);
    endRotation(m_fsm);
    m_fsm.diagnostics().setFlag(false);
}

// Leaves the set point and the remembered speed alone, so the pipe-picking speed is not what a
// later restoreRPM returns to.
void RMPipePickingStartMainState::onEntry()
{
    m_fsm.debugLogger().print("RMPipePickingStartMainState::onEntry");
    RotationParameters& parameters = m_fsm.parameters();
    m_fsm.setTimeCounter(true);
    parameters.setRotationMotorRunning(true);
    parameters.setDrillingActive(true);
    m_fsm.drive().setTorque(parameters.getDrillMaxRunTorque());
    m_fsm.drive().rampRpm(parameters.getDrillStartRampTime(), parameters.getPipePickingRpm());
}

void RMPipePickingStartMainState::execute()
{
    if (!m_fsm.diagnostics().checkWrenchesAndGear()) {
        m_fsm.changeState(Fsm::kNormalStop);
    }
}

void RMThreadingStartMainState::onEntry()
{
    m_fsm.debugLogger().print("RMThreadingStartMainState::onEntry");
    m_fsm.setTimeCounter(true);
    m_fsm.parameters().setRotationMotorRunning(true);
    // Torque is commanded only with a gear engaged; without one, jogging controls the oil flow
    // instead. No speed is set here, since execute derives it from the lever.
    if (m_fsm.gearControl().isGearEngaged()) {
        m_fsm.drive().commandTorque(m_fsm.parameters().getThreadingTorque(),
                                    m_fsm.parameters().getThreadingStopTorque());
    }
    m_leverValue = 0.0;
    m_spare = 0.0;
}

void RMThreadingStartMainState::execute()
{
    // Jogging comes before the check so that no new jog command follows the request to leave.
    m_fsm.operations().jogThreading(m_leverValue, m_spare);
    if (!m_fsm.diagnostics().checkGearAndRunningOnce1()) {
        m_fsm.changeState(Fsm::kThreadingStop);
    }
}

void RMUnThreadingStartMainState::onEntry()
{
    m_fsm.debugLogger().print("RMUnThreadingStartMainState::onEntry");
    m_fsm.setTimeCounter(true);
    m_fsm.parameters().setRotationMotorRunning(true);
    if (m_fsm.gearControl().isGearEngaged()) {
        m_fsm.drive().setTorque(m_fsm.parameters().getUnThreadingTorque());
    }
    m_leverValue = 0.0;
    m_spare = 0.0;
    m_spareFlag = false;
}

void RMUnThreadingStartMainState::execute()
{
    m_fsm.operations().jogUnThreading(m_leverValue, m_spare, m_spareFlag);
    if (!m_fsm.diagnostics().checkGearAndRunningOnce2()) {
        m_fsm.changeState(Fsm::kThreadingStop);
    }
}

void RMThreadingStopMainState::onEntry()
{
    m_fsm.debugLogger().print("RMThreadingStopMainState::onEntry");
    // There is no ramp: the flow output is zeroed at once, and execute then waits for the drive's
    // second input to clear.
    m_fsm.operations().stopOilFlow();
}

void RMThreadingStopMainState::onExit()
{
    endRotation(m_fsm);
    m_fsm.drive().setRpm(0.0);
}

void RMThreadingStopMainState::execute()
{
    idleOnceStopped(m_fsm);
}

void RMSpecificOperationsHydraulic::jogThreading(double& leverValue, double&)
{
    jog(m_fsm.parameters().getThreadingSpeed(), leverValue);
}

void RMSpecificOperationsHydraulic::jogUnThreading(double& leverValue, double&, bool&)
{
    jog(m_fsm.parameters().getUnThreadingSpeed(), leverValue);
}

void RMSpecificOperationsHydraulic::jog(double speed, double& leverValue)
{
    if (m_gearControl.isGearEngaged()) {
        leverValue = m_fsm.jogInput().pollRotationLever();
        m_fsm.drive().setRpm(speed * leverValue);
        return;
    }
    const std::int32_t current = m_fsm.jogInput().pollRotationValveCurrent(m_fsm.parameters().getJogHydMinMaNoGear(),
                                                                           m_fsm.parameters().getJogHydMaxMaNoGear());
    // A current of 750 gives 50 percent. The constant is floating point on purpose of the result:
    // an integer division would yield 0 for currents below 1500.
    m_fsm.drive().setFlowPercent(current / 1500.0 * 100.0);
}

void RMSpecificOperationsHydraulic::stopOilFlow()
{
    m_fsm.writeLong(DBI_OUT_R_DRIVE_OIL_FLOW, 0);
}

void RMSpecificOperationsHydraulic::monitorTorqueRampDown(bool&)
{
    // Read once per cycle from the ramp-down state; until the output is 0 nothing changes. The
    // active flag is lowered before the machine goes to idle.
    if (m_fsm.readLong(DBI_OUT_R_DRIVE_OIL_PRESSURE) == 0) {
        m_fsm.setTorqueRampDownActive(false);
        m_fsm.changeState(Fsm::kIdle);
    }
}

} // namespace rb::application::rotmotor

// The make-up and break-out states of the rotation motor.
#include <cmath>

#include "QuorSystem/RBSystemEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "RMStates.h"
#include "Tools/WholeMs.h"

namespace rb::application::rotmotor {

using ruDedu::tools::wholeMs;

namespace {

void publishMakeUpProgress(Fsm& fsm, std::int32_t progress)
{
    fsm.publish(new rb::EvMakeupProgress(progress));
}

void publishBreakOutProgress(Fsm& fsm, std::int32_t inProgress)
{
    // 1 goes out when the break-out starts, 0 when its stop state is left or when an emergency
    // stop hits the start state.
    fsm.publish(new rb::EvBreakInProgress(inProgress));
}

// The end of a make-up, common to both make-up stops.
void endMakeUp(Fsm& fsm)
{
    fsm.setAutoMakeUpActive(false);
    endRotation(fsm);
}

// Ramps the torque, then the speed, to 0 over rampTime seconds.
void rampTorqueThenSpeedToStop(Fsm& fsm, double rampTime)
{
    fsm.drive().rampTorque(rampTime, 0.0);
    fsm.drive().rampRpm(rampTime, 0.0);
}

// The end of a make-up stop: once the drive's first input is clear, the
// speed goes to 0 and the machine to idle.
void idleOnceMakeUpStopped(Fsm& fsm)
{
    if (fsm.diagnostics().driveIsFirstInputClear()) {
        fsm.drive().setRpm(0.0);
        // Going to idle runs the stop state's onExit, which ends the make-up and publishes its
        // result, so neither is done here.
        fsm.changeState(Fsm::kIdle);
    }
}

} // namespace

void RMMakeUpStartMainState::onEntry()
{
    m_fsm.debugLogger().print(" RMMakeUpStartMainState::onEntry");
    RotationParameters& parameters = m_fsm.parameters();
    // RMMakeUpStopMainState::onExit reports from this flag. Without the reset, a make-up that
    // fails would repeat the success of the one before it.
    m_fsm.setMakeUpCompleted(false);
    publishMakeUpProgress(m_fsm, rb::EvMakeupProgress::kStarted);
    m_fsm.setTimeCounter(true);
    // stopRotationMotor judges the make-up by this peak, so a value left from an earlier joint
    // must not count.
    m_fsm.writeFloat(DBI_MAX_MAKEUP_TORQUE_ACHIEVED, 0.0);
    parameters.setRotationMotorRunning(true);
    m_fsm.drive().setRpm(parameters.getMakeUpRotationSpeed());
    const double rampTime = parameters.getMakeUpStartRampTime();
    m_fsm.drive().rampTorque(rampTime, parameters.getMakeUpTorque());
    // The ramp and the hold run one after the other, so the timer covers both: a 2 s ramp and a 3
    // s hold expire after 5000 ms. The expiry does not end the make-up; it is just looked at when
    // the stop is asked for.
    m_holdTimer.startWithTimeout(wholeMs(m_fsm.readFloat(DBI_DRI_MAKEUP_HOLD_TIME)) + wholeMs(rampTime), true);
}

void RMMakeUpStartMainState::execute()
{
    // A lost permission takes the same stop as the operator's, but leaves the completed flag
    // false, so the stop reports kNotCompleted.
    if (!m_fsm.diagnostics().checkMakeBreak1()) {
        m_fsm.changeState(Fsm::kMakeUpStop);
    }
    m_fsm.operations().updateMaxMakeUpTorque();
}

void RMMakeUpStartMainState::stopRotationMotor(int)
{
    m_fsm.debugLogger().print(" RMMakeUpStartMainState::stopRotationMotor");
    // Completed takes both conditions: the ramp and hold time are over, and the peak, not the
    // present torque, came to at least 98 % of the target. For a target of 10000 a peak of 9800 is
    // enough. The kind of stop makes no difference.
    if (m_holdTimer.isExpired() &&
        m_fsm.parameters().getMakeUpTorque() * 0.98 <= m_fsm.readFloat(DBI_MAX_MAKEUP_TORQUE_ACHIEVED)) {
        m_fsm.setMakeUpCompleted(true);
    }
    m_fsm.changeState(Fsm::kMakeUpStop);
}

void RMMakeUpStartMainState::emergencyStopActivated()
{
    // Published here because kTorqueEmergencyStop is entered directly, past the make-up stop state
    // whose onExit would otherwise tell the result.
    publishMakeUpProgress(m_fsm, rb::EvMakeupProgress::kNotCompleted);
    m_fsm.changeState(Fsm::kTorqueEmergencyStop);
}

void RMAutoMakeUpStartMainState::link()
{
    linkTo(m_fsm.state(Fsm::kRoot), m_fsm.state(Fsm::kAutoMakeUpRamp));
}

// Does what the ramp and the hold share; the drive's speed and torque are left to the ramp
// sub-state. The paths that end the automatic make-up have to switch DBI_GUI_AUTOMAKEUP_ON off
// again, and a new path must do the same.
void RMAutoMakeUpStartMainState::onEntry()
{
    m_fsm.debugLogger().print(" RMAutoMakeUpStartMainState::onEntry");
    m_fsm.setMakeUpCompleted(false);
    m_fsm.writeBool(DBI_GUI_AUTOMAKEUP_ON, true);
    publishMakeUpProgress(m_fsm, rb::EvMakeupProgress::kStarted);
    m_fsm.setTimeCounter(true);
    m_fsm.parameters().setRotationMotorRunning(true);
    m_fsm.setAutoMakeUpActive(true);
    // Every automatic make-up begins with its ramp.
    linkTo(getParent(), m_fsm.state(Fsm::kAutoMakeUpRamp));
}

// Handled in the parent for both the ramp and the hold. An operator's stop counts as an
// interruption whatever torque was reached: the completed flag stays false, and the stop state
// reports kNotCompleted.
void RMAutoMakeUpStartMainState::stopRotationMotor(int)
{
    m_fsm.reportEvent(EV_MAKEUP_INTERRUPTED_WARNING);
    m_fsm.writeBool(DBI_GUI_AUTOMAKEUP_ON, false);
    m_fsm.changeState(Fsm::kMakeUpStop);
}

void RMAutoMakeUpRampState::link()
{
    linkTo(m_fsm.state(Fsm::kAutoMakeUpStart), nullptr);
}

void RMAutoMakeUpRampState::onEntry()
{
    m_fsm.debugLogger().print(" RMAutoMakeUpRampState::onEntry");
    RotationParameters& parameters = m_fsm.parameters();
    // Target and ramp time are taken once for the whole ramp, so a parameter changed meanwhile
    // does not move the 98 % threshold. The overshoot limit, in contrast, is asked for in each
    // cycle.
    m_targetTorque = parameters.getMakeUpTorque();
    m_rampTime = parameters.getMakeUpStartRampTime();
    m_fsm.writeFloat(DBI_MAX_MAKEUP_TORQUE_ACHIEVED, 0.0);
    m_fsm.drive().setRpm(parameters.getMakeUpRotationSpeed());
    m_fsm.drive().rampTorque(m_rampTime, m_targetTorque);
    // The torque gets twice the ramp time to arrive before it counts as a fault: a 4 s ramp allows
    // 8000 ms.
    m_rampTimer.startWithTimeout(static_cast<std::int32_t>(m_rampTime * 2000.0), true);
}

// The order of the tests decides when several hold at once. With a target of 1000 and a limit of
// 1100, a torque of 1120 also passes the 98 % test, and must end in the overshoot stop instead of
// the hold. Likewise an expired timer wins over a torque that arrives in the same cycle.
void RMAutoMakeUpRampState::execute()
{
    m_fsm.trackMakeUpPeak();
    const double actual = m_fsm.readFloat(DBI_DRI_ACTUAL_TORQUE);
    if (!m_fsm.diagnostics().checkMakeBreak1()) {
        m_fsm.reportEvent(EV_MAKEUP_FAULT_ERROR);
        m_fsm.clearAutoMakeUp();
        m_fsm.changeState(Fsm::kMakeUpStop);
    } else if (m_fsm.parameters().getMakeUpOvershootLimit() <= actual) {
        m_fsm.reportEvent(EV_MAKEUP_TORQUE_OVERSHOOT);
        m_fsm.clearAutoMakeUp();
        m_fsm.changeState(Fsm::kMakeUpTorqueOvershootStop);
    } else if (m_rampTimer.isExpired()) {
        m_fsm.reportEvent(EV_MAKEUP_FAULT_ERROR);
        m_fsm.clearAutoMakeUp();
        m_fsm.changeState(Fsm::kMakeUpStop);
    } else if (m_targetTorque * 0.98 < actual) {
        m_rampTimer.reset();
        m_fsm.changeState(Fsm::kAutoMakeUpHold);
    }
}

// The automatic make-up ends here without a make-up stop state, so its
// flag falls here.
void RMAutoMakeUpRampState::emergencyStopActivated()
{
    m_fsm.reportEvent(EV_MAKEUP_FAULT_ERROR);
    m_fsm.clearAutoMakeUp();
    m_fsm.setAutoMakeUpActive(false);
    publishMakeUpProgress(m_fsm, rb::EvMakeupProgress::kNotCompleted);
    m_fsm.changeState(Fsm::kTorqueEmergencyStop);
}

void RMAutoMakeUpHoldState::link()
{
    linkTo(m_fsm.state(Fsm::kAutoMakeUpStart), nullptr);
}

void RMAutoMakeUpHoldState::onEntry()
{
    m_fsm.debugLogger().print(" RMAutoMakeUpHoldState::onEntry");
    // No new set-point is given: the drive stays with the speed and torque the ramp commanded, and
    // this timer alone measures the hold.
    m_holdTimer.startWithTimeout(wholeMs(m_fsm.parameters().getMakeUpHoldTime()), true);
}

void RMAutoMakeUpHoldState::onExit()
{
    // Covers the fault, overshoot and normal end of the hold together, which is why execute does
    // not write the item.
    m_fsm.writeBool(DBI_GUI_AUTOMAKEUP_ON, false);
}

void RMAutoMakeUpHoldState::execute()
{
    m_fsm.trackMakeUpPeak();
    if (!m_fsm.diagnostics().checkMakeBreak1()) {
        m_fsm.reportEvent(EV_MAKEUP_FAULT_ERROR);
        // The completed flag is still false here, so the stop reports kNotCompleted.
        m_fsm.changeState(Fsm::kMakeUpStop);
    } else if (m_fsm.parameters().getMakeUpOvershootLimit() <= m_fsm.readFloat(DBI_DRI_ACTUAL_TORQUE)) {
        m_fsm.reportEvent(EV_MAKEUP_TORQUE_OVERSHOOT);
        m_fsm.changeState(Fsm::kMakeUpTorqueOvershootStop);
    } else if (m_holdTimer.isExpired()) {
        // The one place where an automatic make-up becomes completed. It has to be set before the
        // stop state is left, because that state's onExit reads it. An overshoot in the same cycle
        // is tested first and prevents it.
        m_fsm.setMakeUpCompleted(true);
        m_fsm.changeState(Fsm::kMakeUpStop);
    }
}

void RMAutoMakeUpHoldState::emergencyStopActivated()
{
    // Neither make-up stop state is passed on this way, so the progress and the automatic flag are
    // settled here.
    publishMakeUpProgress(m_fsm, rb::EvMakeupProgress::kNotCompleted);
    m_fsm.reportEvent(EV_MAKEUP_FAULT_ERROR);
    m_fsm.writeBool(DBI_GUI_AUTOMAKEUP_ON, false);
    m_fsm.setAutoMakeUpActive(false);
    m_fsm.changeState(Fsm::kTorqueEmergencyStop);
}

void RMMakeUpStopMainState::onEntry()
{
    m_fsm.debugLogger().print(" RMMakeUpStopMainState::onEntry");
    publishMakeUpProgress(m_fsm, rb::EvMakeupProgress::kStopping);
    rampTorqueThenSpeedToStop(m_fsm, m_fsm.parameters().getMakeUpStopRampTime());
}

// Every way out of the stop, the emergency stop included, tells once how
// the make-up ended.
void RMMakeUpStopMainState::onExit()
{
    endMakeUp(m_fsm);
    publishMakeUpProgress(m_fsm, m_fsm.isMakeUpCompleted() ? rb::EvMakeupProgress::kCompleted
                                                           : rb::EvMakeupProgress::kNotCompleted);
}

void RMMakeUpStopMainState::execute()
{
    idleOnceMakeUpStopped(m_fsm);
}

void RMMakeUpTorqueOvershootStopState::onEntry()
{
    m_fsm.debugLogger().print(" RMMakeUpTorqueOvershootStopState::onEntry");
    const double rampTime = m_fsm.parameters().getMakeUpOvershootRampDownTime();
    // A ramp time of 0 or less means no ramp: torque and speed are set to 0 at once, the torque
    // first as in the ramped case.
    if (rampTime > 0.0) {
        rampTorqueThenSpeedToStop(m_fsm, rampTime);
    } else {
        m_fsm.drive().setTorque(0.0);
        m_fsm.drive().setRpm(0.0);
    }
}

void RMMakeUpTorqueOvershootStopState::onExit()
{
    endMakeUp(m_fsm);
    // Fixed instead of read from the completed flag: a joint that went over the torque limit does
    // not count as made up.
    publishMakeUpProgress(m_fsm, rb::EvMakeupProgress::kNotCompleted);
}

void RMMakeUpTorqueOvershootStopState::execute()
{
    idleOnceMakeUpStopped(m_fsm);
}

void RMBreakOutStartMainState::onEntry()
{
    m_fsm.debugLogger().print("RMBreakOutStartMainState::onEntry");
    RotationParameters& parameters = m_fsm.parameters();
    publishBreakOutProgress(m_fsm, 1);
    m_fsm.setTimeCounter(true);
    parameters.setRotationMotorRunning(true);
    // execute collects the highest torque of this break-out here, so the value of the previous one
    // has to go first.
    m_fsm.writeFloat(DBI_TORQUE_USED_AT_LATEST_BREAK, 0.0);
    // Break-out turns against the make-up direction: a parameter of 10 is commanded as -10. The
    // torque target keeps its positive sign.
    m_fsm.drive().setRpm(-parameters.getBreakOutRotationSpeed());
    m_fsm.drive().rampTorque(parameters.getBreakOutStartRampTime(), parameters.getBreakOutTorque());
}

void RMBreakOutStartMainState::execute()
{
    if (!m_fsm.diagnostics().checkMakeBreak2()) {
        m_fsm.changeState(Fsm::kBreakOutStop);
        // Ends the cycle at once, so no torque is recorded after the change to the stop state.
        return;
    }
    // The magnitude counts, since torque can read negative with the rotation reversed: -850 is
    // recorded as 850, and a later -600 leaves it unchanged.
    const float used = std::fabs(m_fsm.readFloat(DBI_DRI_ACTUAL_TORQUE));
    if (used > m_fsm.readFloat(DBI_TORQUE_USED_AT_LATEST_BREAK)) {
        m_fsm.writeFloat(DBI_TORQUE_USED_AT_LATEST_BREAK, used);
    }
}

void RMBreakOutStartMainState::emergencyStopActivated()
{
    // The change goes past kBreakOutStop, whose onExit would otherwise publish the end.
    publishBreakOutProgress(m_fsm, 0);
    m_fsm.changeState(Fsm::kTorqueEmergencyStop);
}

void RMBreakOutStopMainState::onEntry()
{
    m_fsm.debugLogger().print("RMBreakOutStopMainState::onEntry");
    rampTorqueThenSpeedToStop(m_fsm, m_fsm.parameters().getBreakOutStopRampTime());
}

// Every way out of the stop, the emergency stop included, ends the
// break-out once.
void RMBreakOutStopMainState::onExit()
{
    publishBreakOutProgress(m_fsm, 0);
    // Set here and not in execute, so that the speed command also falls to 0 when the stop is left
    // by an emergency stop.
    m_fsm.drive().setRpm(0.0);
    endRotation(m_fsm);
}

void RMBreakOutStopMainState::execute()
{
    // Waits, cycle by cycle, until the rotation has stopped; the end of the break-out itself is
    // left to onExit.
    if (m_fsm.diagnostics().driveIsFirstInputClear()) {
        m_fsm.changeState(Fsm::kIdle);
    }
}

} // namespace rb::application::rotmotor

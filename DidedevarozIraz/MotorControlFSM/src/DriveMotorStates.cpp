#include "DriveMotorStates.h"

#include "RBInterface/RigEventIds.h"

namespace rb::motorcontrol::drive {

namespace {

// A step of the drive's switch-on sequence that waits with the drive at
// state `at`: once the drive is past it (short of its fault, 5) the machine
// goes on to `next`, while it is still there the step's request is sent
// again, and the fault ends the start.
void followSwitchOnStep(Fsm& fsm, std::int32_t at, Fsm::StateIndex next, void (IGeneralDrive::*request)())
{
    const std::int32_t state = fsm.drive().getSwitchOnState();
    if (state > at && state < 5) {
        fsm.changeState(next);
    } else if (state == at) {
        (fsm.drive().*request)();
    } else if (state == 5) {
        fsm.changeState(Fsm::kErrorOff);
    }
}

} // namespace

void DriveMotorStoppedState::onStart()
{
    if (m_fsm.diagnostics().checkLeversAndDriveStart()) {
        m_fsm.changeState(Fsm::kSwitchOnDisabled);
    }
}

void DriveMotorOffState::onEntry()
{
    trace("DriveMotorOffState");
    m_fsm.reportStatus(false);
    m_fsm.setStartStage(0);
    m_fsm.sendStatus(kMotorOff);
    m_fsm.stopMotor();
}

void DMSwitchOnDisabledState::onEntry()
{
    m_fsm.getDebugLogger()->print("DMSwitchOnDisabledState::onEntry. Delayed start %d[ms]",
                                  m_fsm.getDelayedStartTimeMs());
    m_fsm.warningBeacon().requestOn(Fsm::kMotorNumber);
    m_contactorPending = true;
    m_delayWatch.startWithTimeout(m_fsm.getDelayedStartTimeMs(), true);
    m_fsm.setStartStage(1);
    m_fsm.keyLed().setLed(m_fsm.startKey(), 2);
}

void DMSwitchOnDisabledState::onExit()
{
    m_replyWatch.reset();
    m_delayWatch.reset();
}

void DMSwitchOnDisabledState::onCycle()
{
    const bool delayRunning = !m_delayWatch.isExpired();
    if (!m_fsm.diagnostics().driveIsReady()) {
        m_fsm.report(EV_DRIVE_NO_CONTACT);
        m_fsm.changeState(Fsm::kErrorOff);
        return;
    }
    if (!m_fsm.diagnostics().isDriveMotorStartOk(delayRunning)) {
        m_fsm.changeState(Fsm::kErrorOff);
        return;
    }
    if (delayRunning) {
        return;
    }
    if (m_contactorPending) {
        if (m_fsm.driveType() == 0 || m_fsm.driveType() == 1) {
            m_fsm.writeContactor(true);
            m_fsm.getDebugLogger()->print("DMSwitchOnDisabledState - actuating contactor");
        }
        m_fsm.drive().requestReadyToSwitchOn();
        m_replyWatch.startWithTimeout(m_fsm.getSelfHoldingTimeMs(), true);
        m_fsm.getDebugLogger()->print("DMSwitchOnDisabledState - starting reply timer %d[ms]",
                                      m_fsm.getSelfHoldingTimeMs());
        m_contactorPending = false;
        return;
    }
    if (m_replyWatch.isExpired()) {
        m_fsm.getDebugLogger()->print("DMSwitchOnDisabledState - motor reply timeout");
        m_fsm.drive().abortToSwitchOnDisabled();
        m_fsm.report(m_fsm.startFailureEvent());
        m_fsm.changeState(Fsm::kErrorOff);
        return;
    }
    const std::int32_t state = m_fsm.drive().getSwitchOnState();
    if (state == 2 || state == 3 || state == 4) {
        m_fsm.changeState(Fsm::kReadyToSwitchOn);
    } else if (state == 5) {
        m_fsm.changeState(Fsm::kErrorOff);
    }
}

void DMReadyToSwitchOnState::onEntry()
{
    trace("DMReadyToSwitchOnState");
    m_fsm.setDriveContactor(true);
    m_fsm.keyLed().setLed(m_fsm.startKey(), 2);
    m_watch.startWithTimeout(m_fsm.getSelfHoldingTimeMs(), true);
    m_fsm.drive().gotoSwitchedOn();
}

void DMReadyToSwitchOnState::onCycle()
{
    if (!m_fsm.diagnostics().driveIsReady()) {
        m_fsm.changeState(Fsm::kErrorOff);
        m_fsm.report(EV_DRIVE_NO_CONTACT);
        return;
    }
    followSwitchOnStep(m_fsm, 2, Fsm::kSwitchedOn, &IGeneralDrive::gotoSwitchedOn);
    if (m_fsm.getCurrentState() == this && m_watch.isExpired()) {
        m_fsm.report(m_fsm.startFailureEvent());
        m_fsm.changeState(Fsm::kErrorOff);
    }
}

void DMSwitchedOnState::onEntry()
{
    trace("DMSwitchedOnState");
    m_fsm.drive().gotoOperationEnabled();
    m_watch.startWithTimeout(Fsm::kSwitchedOnTimeoutMs, true);
}

void DMSwitchedOnState::onCycle()
{
    if (!m_fsm.diagnostics().driveIsReady()) {
        m_fsm.changeState(Fsm::kErrorOff);
        return;
    }
    followSwitchOnStep(m_fsm, 3, Fsm::kOperationEnabled, &IGeneralDrive::gotoOperationEnabled);
    if (m_fsm.getCurrentState() == this && m_watch.isExpired()) {
        m_fsm.report(m_fsm.startFailureEvent());
        m_fsm.drive().abortToSwitchOnDisabled();
        m_fsm.changeState(Fsm::kErrorOff);
    }
}

void DMOperationEnabledState::onEntry()
{
    trace("DMOperationEnabledState");
    m_fsm.drive().enableOperation();
}

void DMOperationEnabledState::onCycle()
{
    if (!m_fsm.diagnostics().driveIsReady() || m_fsm.drive().getSwitchOnState() == 5) {
        m_fsm.changeState(Fsm::kErrorOff);
    } else {
        m_fsm.changeState(Fsm::kOn);
    }
}

void DriveMotorOnState::onEntry()
{
    trace("DriveMotorOnState");
    m_fsm.setRunning(true);
    m_fsm.reportStatus(true);
    m_fsm.setStartStage(2);
    m_fsm.keyLed().ledOn(m_fsm.startKey());
}

void DriveMotorOnState::onCycle()
{
    if (!m_fsm.hasReply() || !m_fsm.diagnostics().driveIsRunning()) {
        m_fsm.changeState(Fsm::kError);
    } else {
        m_fsm.sendStatus(m_fsm.diagnostics().hasDriveMotorWarning() ? kMotorWarning : kMotorRunning);
    }
}

void DMDAOperationEnabledState::onEntry()
{
    trace("DMDAOperationEnabledState");
    m_fsm.drive().disableOperation();
    m_fsm.drive().returnToSwitchedOn();
}

void DMDAOperationEnabledState::onCycle()
{
    const std::int32_t state = m_fsm.drive().getSwitchOnState();
    if (!m_fsm.diagnostics().driveIsReady() || (state >= 1 && state <= 4)) {
        m_fsm.changeState(Fsm::kDASwitchedOn);
    } else if (state == 5) {
        m_fsm.changeState(Fsm::kDAReadyToSwitchOn);
    }
}

void DMDASwitchedOnState::onEntry()
{
    trace("DMDASwitchedOnState");
    m_fsm.drive().returnToSwitchOnDisabled();
}

void DMDASwitchedOnState::onCycle()
{
    const std::int32_t state = m_fsm.drive().getSwitchOnState();
    if (!m_fsm.diagnostics().driveIsReady() || state == 1 || state == 2 || state == 5) {
        m_fsm.changeState(Fsm::kDAReadyToSwitchOn);
    } else if (state == 3) {
        m_fsm.drive().returnToSwitchOnDisabled();
    }
}

void DMDAReadyToSwitchOnState::onCycle()
{
    if (!m_fsm.diagnostics().driveIsReady()) {
        m_fsm.changeState(Fsm::kErrorOff);
        return;
    }
    const std::int32_t state = m_fsm.drive().getSwitchOnState();
    if (state == 1 || state == 2 || state == 5) {
        m_fsm.changeState(m_fsm.hasErrorFlag() ? Fsm::kErrorOff : Fsm::kOff);
    }
}

void DriveMotorErrorState::onEntry()
{
    trace("DriveMotorErrorState");
    m_fsm.setErrorFlag(true);
    m_fsm.sendStatus(kMotorError);
    m_fsm.keyLed().ledOff(m_fsm.startKey());
}

void DriveMotorErrorState::onCycle()
{
    if (!m_fsm.hasReply()) {
        m_fsm.setStartStage(0);
        m_fsm.changeState(Fsm::kDAOperationEnabled);
    } else if (m_fsm.diagnostics().driveIsRunning()) {
        m_fsm.changeState(Fsm::kDAOperationEnabled);
    } else if (m_fsm.diagnostics().getFlag()) {
        m_fsm.changeState(Fsm::kErrorRampDown);
    } else {
        m_fsm.changeState(Fsm::kDAOperationEnabled);
    }
}

void DriveMotorErrorRampDownState::onCycle()
{
    if (!m_fsm.diagnostics().getFlag()) {
        m_fsm.changeState(Fsm::kDAOperationEnabled);
    }
}

void DriveMotorErrorOffState::onEntry()
{
    trace("DriveMotorErrorOffState");
    m_fsm.reportStatus(false);
    m_fsm.setStartStage(0);
    m_fsm.setErrorFlag(true);
    m_fsm.stopMotor();
    m_fsm.keyLed().ledOff(m_fsm.startKey());
    m_watch.startWithTimeout(Fsm::kErrorOffTimeMs, true);
}

void DriveMotorErrorOffState::onExit()
{
    m_fsm.setErrorFlag(false);
    m_fsm.sendStatus(kMotorOff);
    m_watch.stop();
}

void DriveMotorErrorOffState::onCycle()
{
    if (m_watch.isExpired()) {
        m_fsm.changeState(Fsm::kOff);
    }
}

} // namespace rb::motorcontrol::drive

/*
 * Implements the thrust motor sequence: Off, an optional delay with the beacon on, Startup until
 * the contactor replies, then On. A stop from On and a cleared error both pass through the unload
 * state before Off. Entry actions set outputs and start watches, and the cycle calls test
 * conditions and change state. The error flag set in Error stays set through Unload and Off, so
 * the stop in Off still sends the error status; the next permitted start clears it.
 */
#include "ThrustMotorStates.h"

#include "RBInterface/RigEventIds.h"

void ThrustMotorOffState::onEntry()
{
    trace("ThrustMotorOffState");
    m_fsm.reportStatus(false);
    m_fsm.stopMotor();
    m_fsm.keyLed().ledOff(m_fsm.startKey());
}

void ThrustMotorOffState::onStart()
{
    // A refused start stays in Off and takes back the key light and the start stage.
    if (m_fsm.diagnostics().checkLeversAndThrustStart()) {
        m_fsm.changeState(m_fsm.waitState());
    } else {
        m_fsm.keyLed().ledOff(m_fsm.startKey());
        m_fsm.setStartStage(0);
    }
}

void ThrustMotorWaitForDelayedStartState::onEntry()
{
    trace("ThrustMotorWaitForDelayedStartState");
    m_fsm.setErrorFlag(false);
    m_fsm.warningBeacon().requestOn(ThrustMotorControlFSM::kMotorNumber);
    m_fsm.setStartStage(1);
    m_fsm.keyLed().setLed(m_fsm.startKey(), 2);
    // Without a delay the machine leaves from within this entry, so the delay watch is not
    // started.
    if (m_fsm.getDelayedStartTimeMs() < 1) {
        m_fsm.changeState(m_fsm.startupState());
    } else {
        m_fsm.delayedStartWatch().startWithTimeout(m_fsm.getDelayedStartTimeMs(), true);
    }
}

void ThrustMotorWaitForDelayedStartState::onCycle()
{
    // Tested before the time, so a lever moved in the last moment of the delay still prevents the
    // start.
    if (!m_fsm.diagnostics().checkLeversAndThrustStart()) {
        m_fsm.changeState(m_fsm.errorState());
    } else if (m_fsm.delayedStartWatch().isExpired()) {
        m_fsm.changeState(m_fsm.startupState());
    }
}

void ThrustMotorStartupState::onEntry()
{
    trace("ThrustMotorStartupState");
    // Must come before the pump write, which sends the error status while the flag is set.
    m_fsm.setErrorFlag(false);
    m_fsm.setThrustPump(true);
    m_fsm.startSupervisionWatch().startWithTimeout(m_fsm.getSelfHoldingTimeMs(), true);
}

void ThrustMotorStartupState::onCycle()
{
    if (!m_fsm.diagnostics().checkLeversAndThrustStart()) {
        m_fsm.changeState(m_fsm.errorState());
    } else if (m_fsm.contactorReplies()) {
        m_fsm.changeState(m_fsm.onState());
    } else if (m_fsm.startSupervisionWatch().isExpired()) {
        m_fsm.report(EV_EMOTOR_THRUSTMOTOR_ERROR);
        m_fsm.changeState(m_fsm.errorState());
    }
}

void ThrustMotorOnState::onEntry()
{
    trace("ThrustMotorOnState");
    m_fsm.setRunning();
    m_fsm.reportStatus(true);
    m_fsm.setStartStage(2);
    m_fsm.keyLed().ledOn(m_fsm.startKey());
}

void ThrustMotorOnState::onCycle()
{
    if (m_fsm.diagnostics().thrustHasError()) {
        m_fsm.changeState(m_fsm.errorState());
    } else {
        m_fsm.sendStatus(m_fsm.diagnostics().thrustHasWarning() ? kMotorWarning : kMotorRunning);
    }
}

void ThrustMotorErrorState::onEntry()
{
    trace("ThrustMotorErrorState");
    m_fsm.reportStatus(false);
    // Set before stopMotor(), whose pump write would otherwise send Off over the error status.
    m_fsm.setErrorFlag(true);
    m_fsm.sendStatus(kMotorError);
    m_fsm.stopMotor();
    m_fsm.keyLed().ledOff(m_fsm.startKey());
}

void ThrustMotorErrorState::onCycle()
{
    if (!m_fsm.diagnostics().thrustHasError()) {
        m_fsm.changeState(m_fsm.unloadState());
    }
}

void ThrustMotorErrorState::onStart()
{
    // The result is not used: a start request does not leave Error, only the end of the thrust
    // error does.
    m_fsm.diagnostics().checkLeversAndThrustStart();
}

void ThrustMotorEmergencyState::onEntry()
{
    trace("ThrustMotorEmergencyState");
    // The stop itself happens in onCycle() once this 1 ms watch has expired.
    m_watch.startWithTimeout(1, true);
    m_fsm.keyLed().ledOff(m_fsm.startKey());
}

void ThrustMotorEmergencyState::onCycle()
{
    // The reset below ends isRunning(), so the stop is carried out once and not in each later
    // cycle.
    if (m_watch.isRunning() && m_watch.isExpired()) {
        m_fsm.reportStatus(false);
        m_fsm.stopMotor();
        m_watch.reset();
    }
}

void ThrustMotorUnloadPumpState::onEntry()
{
    trace("ThrustMotorUnloadPumpState");
    // Coming from On, the pump output is still on here and goes off with the entry of Off. Coming
    // from Error, it is already off.
    m_fsm.auxValve().releaseAll();
    m_watch.startWithTimeout(m_fsm.unloadTimeMs(), true);
}

void ThrustMotorUnloadPumpState::onCycle()
{
    if (m_watch.isExpired()) {
        m_fsm.changeState(m_fsm.offState());
    }
}

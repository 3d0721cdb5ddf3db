#include "LubeMotorStates.h"

#include "RBInterface/RigEventIds.h"

void LubeMotorStoppedState::onStart()
{
    if (m_fsm.diagnostics().lubeCheckTemperature()) {
        m_fsm.changeState(m_fsm.startupState());
    }
}

void LubeMotorOffState::onEntry()
{
    trace("LubeMotorOffState");
    m_fsm.reportStatus(false);
    m_fsm.stopMotor();
    m_fsm.setStartRequested(false);
    m_fsm.keyLed().ledOff(m_fsm.startKey());
    m_fsm.setErrorFlag(false);
    m_fsm.sendStatus(kMotorOff);
}

void LubeMotorStartupState::onEntry()
{
    trace("LubeMotorStartupState");
    m_fsm.setLubeOutputs(true);
    m_fsm.selfHoldingWatch().startWithTimeout(m_fsm.getSelfHoldingTimeMs(), true);
    m_fsm.keyLed().setLed(m_fsm.startKey(), 2);
    m_fsm.setStartRequested(true);
}

void LubeMotorStartupState::onCycle()
{
    if (m_fsm.hasFlow()) {
        m_fsm.changeState(m_fsm.onState());
    } else if (m_fsm.selfHoldingWatch().isExpired()) {
        m_fsm.report(EV_EMOTOR_LUBEMOTOR_ERROR);
        m_fsm.changeState(m_fsm.errorState());
    }
}

void LubeMotorOnState::onEntry()
{
    trace("LubeMotorOnState");
    m_fsm.setRunning();
    m_fsm.reportStatus(true);
    m_fsm.keyLed().ledOn(m_fsm.startKey());
}

void LubeMotorOnState::onCycle()
{
    if (!m_fsm.isHighVoltageOn()) {
        m_fsm.changeState(m_fsm.errorOffState());
    } else if (m_fsm.diagnostics().lubeHasError()) {
        m_fsm.changeState(m_fsm.errorState());
    } else {
        m_fsm.sendStatus(m_fsm.diagnostics().lubeHasWarning() ? kMotorWarning : kMotorRunning);
    }
}

void LubeMotorErrorState::onEntry()
{
    trace("LubeMotorErrorState");
    m_fsm.sendStatus(kMotorError);
}

void LubeMotorErrorState::onCycle()
{
    if (m_fsm.isHighVoltageOn() && m_fsm.diagnostics().lubeHasError() && m_fsm.diagnostics().getFlag()) {
        m_fsm.changeState(m_fsm.errorRampDownState());
    } else {
        m_fsm.changeState(m_fsm.errorOffState());
    }
}

void LubeMotorErrorRampDownState::onEntry()
{
    trace("LubeMotorErrorRampDownState");
}

void LubeMotorErrorRampDownState::onCycle()
{
    if (!m_fsm.diagnostics().getFlag()) {
        m_fsm.changeState(m_fsm.errorOffState());
    }
}

void LubeMotorErrorOffState::onEntry()
{
    trace("LubeMotorErrorOffState");
    m_fsm.reportStatus(false);
    m_fsm.setStartRequested(false);
    m_fsm.setErrorFlag(true);
    m_fsm.stopMotor();
    m_fsm.keyLed().ledOff(m_fsm.startKey());
    m_fsm.sendStatus(kMotorError);
}

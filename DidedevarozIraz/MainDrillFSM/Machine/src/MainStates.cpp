/*
 * Moves the machine between pump off, pump on, drilling and jogging, depending on whether the
 * rotation or feed system is started and on what the operator asks for. Pump on is the hub: a
 * drill command leads to drilling, and the jog panel or remote lever to jogging. Drilling and
 * jogging return to pump off once both systems have stopped.
 */
#include "MainDrillFSM/MainStates.h"

#include "Diagnostics/IDiagnostics.h"
#include "DrillControl/RBDrillParam.h"
#include "DrillControl/RemoteLeverPair.h"
#include "MainDrillFSM/DrillInput.h"
#include "MainDrillFSM/JogInputManager.h"
#include "MainDrillFSM/ManAutDrillFSM.h"
#include "MotorControlFSM/IMotorResources.h"

namespace {

constexpr int kNoDrillCommand = 11;
constexpr int kRemoteLeverNeutral = 7;

// One started system is enough to count as running, so the pump-off state is due only when both
// are stopped.
bool mainStatesMotorsRunning(ManAutDrillFSM* fsm)
{
    rb::motorcontrol::IMotorResources* motors = fsm->getMotorResources();
    return motors->isRotationSystemStarted() || motors->isFeedSystemStarted();
}

} // namespace

void DRootState::onEntry()
{
    logEnter("DRootState");
}

void DRootState::onExit()
{
    logExit("DRootState");
}

void DMainStatePumpOff::onEntry()
{
    logEnter("DMainStatePumpOff");
}

void DMainStatePumpOff::onExit()
{
    logExit("DMainStatePumpOff");
}

void DMainStatePumpOff::onUpdateInputs()
{
    // Started motors alone do not lead to pump on while the emergency mark is set.
    if (mainStatesMotorsRunning(m_pDrillFSM) && !m_emergency) {
        m_pDrillFSM->changeState(m_pDrillFSM->getStates().mainStatePumpOn);
    }
}

void DMainStatePumpOff::onEmergencyStop()
{
    m_emergency = true;
    m_pDrillFSM->changeState(m_pDrillFSM->getStates().statePumpEmergencyStop);
}

void DMainStatePumpOn::onEntry()
{
    logLine("DMainStatePumpOn onEntry");
    // Drops a command left from before the entry, or the first onUpdateInputs could start drilling
    // with it.
    m_pDrillFSM->getDrillInputManager()->takeCommand();
}

void DMainStatePumpOn::onExit()
{
    logLine("DMainStatePumpOn onExit");
}

void DMainStatePumpOn::onUpdateInputs()
{
    const DrillStates& states = m_pDrillFSM->getStates();
    if (!mainStatesMotorsRunning(m_pDrillFSM)) {
        m_pDrillFSM->changeState(states.mainStatePumpOff);
    }
    // Comes before the command and the jog requests are read, so that they are judged on fresh
    // inputs.
    m_pDrillFSM->updateInputs();
    rb::drillfsm::IDrillInput* drillInput = m_pDrillFSM->getDrillInputManager();
    // The lever's command that starts drilling is consumed: the held lever
    // gives it again. A posted command is given once, so it is left for the
    // drilling states, or a sequence's first command would start nothing.
    if (drillInput->getCommand() != kNoDrillCommand && m_pDrillFSM->isDrillStartAllowed()) {
        if (!drillInput->isPosted()) {
            drillInput->takeCommand();
        }
        m_pDrillFSM->changeState(states.mainStateDrill);
    }
    if (m_pDrillFSM->getJogInputManager()->getJogInputPanel().getJogCommand() != 0) {
        m_pDrillFSM->changeState(states.mainStateJog);
    }
    if (isRemoteJogRequested()) {
        m_pDrillFSM->changeState(states.mainStateJog);
    }
}

// The order of the tests matters: the remote lever pair may be null and is asked for its code only
// after that test.
bool DMainStatePumpOn::isRemoteJogRequested()
{
    RemoteLeverPair* remote = m_pDrillFSM->getRemoteLeverPair();
    return m_remoteControlFitted && remote != nullptr && remote->getSecondLeverCode(false) != kRemoteLeverNeutral &&
           m_pDrillFSM->getDrillParam()->isRemoteActive();
}

void DMainStatePumpOn::onKey(int keyCode, int keyState)
{
    // Direction 0 makes limitInTheWay look at both ends, so auto traverse is refused at the upper
    // as well as at the lower limit.
    if (keyCode == m_pDrillFSM->getJogAutoTraverseKey() && keyState == 0 && !m_pDrillFSM->getDiagnostics()->getFlag() &&
        m_pDrillFSM->isTraverseAllowed(0)) {
        m_pDrillFSM->changeState(m_pDrillFSM->getStates().mainStateJogAutoTraverse);
    }
}

void DMainStatePumpOn::onEmergencyStop()
{
    m_pDrillFSM->changeState(m_pDrillFSM->getStates().statePumpEmergencyStop);
}

void DMainStateDrill::onEntry()
{
    logEnter("DMainStateDrill");
    // Sets the idle sub-state anew on each entry, so drilling begins from idle whatever was active
    // before.
    chooseSubState(m_pDrillFSM->getStates().stateDrillIdlePumpOn);
}

void DMainStateDrill::onExit()
{
    logExit("DMainStateDrill");
}

void DMainStateDrill::onCycle()
{
    if (!mainStatesMotorsRunning(m_pDrillFSM)) {
        m_pDrillFSM->changeState(m_pDrillFSM->getStates().mainStatePumpOff);
    }
    // The base class call is made even after a change to pump off, so code put after the test must
    // not rely on drilling still being the current state.
    DrillingState::onCycle();
}

void DMainStateDrill::onUpdateInputs()
{
    m_pDrillFSM->updateInputs();
}

void DMainStateJog::onEntry()
{
    logEnter("DMainStateJog");
}

void DMainStateJog::onExit()
{
    logExit("DMainStateJog");
}

void DMainStateJog::onCycle()
{
    if (!mainStatesMotorsRunning(m_pDrillFSM)) {
        // The jog feed is stopped before the state is left, since the change itself does not say
        // that it stops.
        m_pDrillFSM->stopJogFeed();
        m_pDrillFSM->changeState(m_pDrillFSM->getStates().mainStatePumpOff);
    }
    DrillingState::onCycle();
}

void DMainStateJog::onEmergencyStop()
{
    m_pDrillFSM->changeState(m_pDrillFSM->getStates().stateJogEmergencyStop);
}

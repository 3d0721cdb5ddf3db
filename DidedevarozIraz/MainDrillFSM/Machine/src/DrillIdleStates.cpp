/*
 * States of the drilling machine in which neither feed nor automatic rotation is meant to be on.
 * The idle state turns commands, jog input and a key into state changes, putting feed and rotation
 * starts through a delay and their permissions first. The quick stop state ends feed and rotation
 * and hands over to idle once the rotation motor has stopped. Both go to the emergency stop state
 * on request, which switches off whatever is still active.
 */
#include "MainDrillFSM/DrillIdleStates.h"

#include "Diagnostics/IDiagnostics.h"
#include "DrillControl/PositionKalderMachine.h"
#include "DrillControl/RBDrillParam.h"
#include "DrillControl/RemoteLeverPair.h"
#include "DrillStateSupport.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "MainDrillFSM/DrillInput.h"
#include "MainDrillFSM/JogInputManager.h"
#include "MainDrillFSM/ManAutDrillFSM.h"
#include "QuorSystem/AutoEvents.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/activecxt/IEventService.h"

namespace {

constexpr int kIdleRemoteNeutral = 7;

// Feed and rotation off as a drilling state is entered.
void idleStatesStopDrilling(ManAutDrillFSM* fsm, int rotationStopKind)
{
    if (fsm->isFeedActive()) {
        fsm->stopFeed();
        fsm->setFeedActive(false);
    }
    if (fsm->isAutoRotationOn()) {
        fsm->stopRotation(rotationStopKind);
        fsm->setAutoRotationOn(false);
    }
}

} // namespace

void DStateDrillIdlePumpOn::onEntry()
{
    logEnter("DStateDrillIdlePumpOn");
    // An unfinished start delay from an earlier stay must not count towards a new one.
    m_startStep = 0;
    drillstates::publish<rb::drillfsm::EvDrillIdlePumpOnEnter>(m_pDrillFSM);
    idleStatesStopDrilling(m_pDrillFSM, 0);
    if (m_pDrillFSM->getDrillParam()->useDrillStringCheck()) {
        m_pDrillFSM->resetCatchRopeStop();
    }
    // A pending lever command is dropped (the held lever gives it again). A
    // posted one is given once and stays for the command step: it may be the
    // one that took the machine here from pump on.
    rb::drillfsm::IDrillInput* input = m_pDrillFSM->getDrillInputManager();
    if (input->getCommand() != drillstates::kNoCommand && !input->isPosted()) {
        input->takeCommand();
    }
}

void DStateDrillIdlePumpOn::onExit()
{
    logExit("DStateDrillIdlePumpOn");
}

// Feed and rotation commands stay pending while their delay runs, so each call comes back to the
// same start function. The other commands are taken at once and act a single time.
void DStateDrillIdlePumpOn::onCommand()
{
    rb::drillfsm::IDrillInput* input = m_pDrillFSM->getDrillInputManager();
    int command = input->getCommand();
    // Until the input has once been without a command, whatever is held is ignored. The call that
    // sees the release goes on as one without a command.
    if (m_waitForRelease) {
        if (command != drillstates::kNoCommand) {
            return;
        }
        m_waitForRelease = false;
        command = drillstates::kNoCommand;
    }
    // Nothing starts while the motor still turns, jogging included, and a delay begun earlier
    // starts over.
    if (m_pDrillFSM->rotationMotorIsRunning()) {
        m_startStep = 0;
        return;
    }
    switch (command) {
    case 3:
        startFeed(true);
        break;
    case 4:
        startFeed(false);
        break;
    case 5:
        startRotation();
        break;
    case 7:
        input->takeCommand();
        m_pDrillFSM->startNetForceReset();
        break;
    case 8:
        input->takeCommand();
        drillstates::publish<rb::EvStartAutoDrilling>(m_pDrillFSM);
        break;
    case drillstates::kNoCommand:
        // Letting go of the command cancels a running start delay. Jogging is looked at only here,
        // so a pending command has priority over it.
        m_startStep = 0;
        checkJog();
        break;
    default:
        m_startStep = 0;
        input->takeCommand();
        break;
    }
}

// Called again on each command step until the delay is over. The start permission is then asked
// once more, because it may have gone during the wait. On success the command is not taken, so it
// is still pending when the feed state begins.
void DStateDrillIdlePumpOn::startFeed(bool forward)
{
    IDiagnostics* diagnostics = m_pDrillFSM->getDiagnostics();
    const drillstates::DelayedStart& start = forward ? drillstates::kForwardFeedStart : drillstates::kBackwardFeedStart;
    if (!drillstates::isStartDelayOver(m_pDrillFSM, m_startStep, start,
                                       [diagnostics] { return diagnostics->checkDrillStart(); })) {
        return;
    }
    rb::drillControl::IPosition* limits = m_pDrillFSM->getPositionLimits();
    // Without position limits the feed counts as being at the limit and is refused.
    const bool swLimit = limits == nullptr || (forward ? limits->isAtLowerSwLimit() : limits->isAtUpperSwLimit());
    // The tilt matters for forward feed only; backward feed remains possible below the drilling
    // angle.
    const bool transportAngle = forward && limits != nullptr && limits->isTiltBelowDrillingAngle();
    if (diagnostics->checkDrillStart() && !swLimit && !transportAngle) {
        const DrillStates& states = m_pDrillFSM->getStates();
        changeTo(forward ? "DStateDrillIdlePumpOn m_pDSSDrillForwardFeed"
                         : "DStateDrillIdlePumpOn m_pDSSDrillBackwardFeed",
                 forward ? states.ssDrillForwardFeed : states.ssDrillBackwardFeed);
        return;
    }
    // Refused: the state stays and the step is set to 3. The software limit is reported ahead of
    // the transport angle when both apply, and a missing start permission alone raises no event
    // here.
    m_startStep = 3;
    if (swLimit) {
        logLine(forward ? "DStateDrillIdlePumpOn isSWLimitDownReached" : "DStateDrillIdlePumpOn isSWLimitUpReached");
        m_pDrillFSM->reportEvent(ManAutDrillFSM::kSoftwareLimitEvent);
    } else if (transportAngle) {
        logLine("DStateDrillIdlePumpOn isTransportAngleLimitDown");
        m_pDrillFSM->reportEvent(ManAutDrillFSM::kTransportAngleEvent);
    }
}

// Follows the pattern of startFeed(), but takes the command before the change, so the next state
// does not find it again. On refusal the command stays pending and the step becomes 5.
void DStateDrillIdlePumpOn::startRotation()
{
    IDiagnostics* diagnostics = m_pDrillFSM->getDiagnostics();
    if (!drillstates::isStartDelayOver(m_pDrillFSM, m_startStep, drillstates::kRotationStart,
                                       [diagnostics] { return diagnostics->isSecondaryConditionMet(); })) {
        return;
    }
    if (diagnostics->isSecondaryConditionMet()) {
        m_pDrillFSM->getDrillInputManager()->takeCommand();
        changeTo("DStateDrillIdlePumpOn DrillCmd_StartOrIncreaseRotation", m_pDrillFSM->getStates().ssDrillNoFeed);
    } else {
        m_startStep = 5;
    }
}

void DStateDrillIdlePumpOn::checkJog()
{
    const DrillStates& states = m_pDrillFSM->getStates();
    if (!m_pDrillFSM->getJogInputManager()->getJogInputPanel().isNeutral()) {
        changeTo("DStateDrillIdlePumpOn getJogInputPanel m_pDJog", states.mainStateJog);
        // Returns so that the remote lever cannot ask for a second change in the same step.
        return;
    }
    RemoteLeverPair* remote = m_pDrillFSM->getRemoteLeverPair();
    // The remote lever counts only if it exists, is out of neutral and remote operation is active;
    // the pointer test has to come first.
    if (remote != nullptr && remote->getSecondLeverCode(false) != kIdleRemoteNeutral &&
        m_pDrillFSM->getDrillParam()->isRemoteActive()) {
        changeTo("DStateDrillIdlePumpOn m_pRemoteLever m_pDJog", states.mainStateJog);
    }
}

void DStateDrillIdlePumpOn::onKey(int keyCode, int keyState)
{
    // All conditions must hold at the moment of the key event: jog panel neutral, drill input
    // idle, feed and rotation off, traverse allowed. Otherwise the key has no effect and is not
    // remembered for later.
    if (keyCode == m_pDrillFSM->getJogAutoTraverseKey() && keyState == 0 && !m_pDrillFSM->getDiagnostics()->getFlag() &&
        m_pDrillFSM->getJogInputManager()->getJogInputPanel().isNeutral() &&
        m_pDrillFSM->getDrillInputManager()->isIdle() && !m_pDrillFSM->isFeedActive() &&
        !m_pDrillFSM->isAutoRotationOn() && m_pDrillFSM->isTraverseAllowed(0)) {
        changeTo("DStateDrillIdlePumpOn m_keyJogAutoTraverse", m_pDrillFSM->getStates().mainStateJogAutoTraverse);
    }
}

void DStateDrillIdlePumpOn::onEmergencyStop()
{
    changeTo("DStateDrillIdlePumpOn m_pDStateDrillEmergencyStop", m_pDrillFSM->getStates().stateDrillEmergencyStop);
}

void DStateQuickStopRotationAndFeed::onEntry()
{
    logEnter("DStateQuickStopRotationAndFeed");
    drillstates::publish<rb::drillfsm::EvDrillQuickStopRotationAndFeedEnter>(m_pDrillFSM);
    idleStatesStopDrilling(m_pDrillFSM, 2);
    if (m_pDrillFSM->getDrillParam()->useDrillStringCheck()) {
        m_pDrillFSM->resetCatchRopeStop();
    }
}

void DStateQuickStopRotationAndFeed::onExit()
{
    logExit("DStateQuickStopRotationAndFeed");
}

// Waits for the motor and reads no command, so a lever held during the quick stop cannot start
// anything from here.
void DStateQuickStopRotationAndFeed::onCommand()
{
    if (!m_pDrillFSM->rotationMotorIsRunning()) {
        changeTo("DStateQuickStopRotationAndFeed m_pDStateDrillIdlePumpOn",
                 m_pDrillFSM->getStates().stateDrillIdlePumpOn);
    }
}

void DStateQuickStopRotationAndFeed::onEmergencyStop()
{
    changeTo("DStateQuickStopRotationAndFeed m_pDStateDrillEmergencyStop",
             m_pDrillFSM->getStates().stateDrillEmergencyStop);
}

// Stops feed and rotation in the same order as idleStatesStopDrilling() with kind 0, each only if
// its flag is set, and clears the flags.
void DStateDrillEmergencyStop::onEntry()
{
    logEnter("DStateDrillEmergencyStop");
    if (m_pDrillFSM->isFeedActive()) {
        m_pDrillFSM->stopFeed();
        m_pDrillFSM->setFeedActive(false);
    }
    if (m_pDrillFSM->isAutoRotationOn()) {
        m_pDrillFSM->stopRotation(0);
        m_pDrillFSM->setAutoRotationOn(false);
        // Reported only when automatic rotation was still on at entry; an emergency stop from idle
        // with rotation already off passes without it.
        DebugInfo::reportAssert("DidedevarozIraz/MainDrillFSM/Source/DrillFsm/DStateDrillEmergencyStop", 50);
    }
}

/*
 * Turns the jog panel's command number and signed feed value into rotation, feed and state
 * changes. Neutral is the hub: a new command there picks threading, unthreading, pipe picking,
 * traverse or auto traverse, and most of these lead back to it. In each state entered() starts the
 * movement, onCycle() keeps the feed going and watches permissions, and onCommand() chooses the
 * next state. A shared start-accepted flag records whether a rotation was refused, and the
 * rotation states set it again on leaving.
 */
#include "MainDrillFSM/JogStates.h"

#include "Base/eventreport/EventReporting.h"
#include "Diagnostics/IDiagnostics.h"
#include "DrillControl/RBDrillParam.h"
#include "DrillStateSupport.h"
#include "MainDrillFSM/IAutoTraverse.h"
#include "MainDrillFSM/IFastTraverseCurrent.h"
#include "MainDrillFSM/JogInput.h"
#include "MainDrillFSM/JogInputManager.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "QuorSystem/AutoEvents.h"
#include "QuorSystem/IEventReport.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RotationMotorFSM/RMFSM.h"
#include "RotationMotorFSM/RotationParameters.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/database/DataBaseAccess.h"

#include <initializer_list>

using namespace drillstates;

namespace {

// An item that cannot be read counts as off. The read has to stand left of the test of ok, because
// it is what sets ok.
bool jogItem(std::int32_t id)
{
    bool ok = false;
    return DataBaseAccess().getBool(DataBaseIdent::own(id), ok) && ok;
}

void jogStopRotation(ManAutDrillFSM* fsm)
{
    fsm->stopRotation(0);
    fsm->setAutoRotationOn(false);
}

// Starts the rotation when allowed, else clears the jog-rotation flag.
void jogStartRotation(ManAutDrillFSM* fsm, bool allowed, int mode)
{
    // Success leaves the flag as it was, so a caller that needs it true must set it beforehand.
    if (allowed) {
        fsm->startRotation(mode);
    } else {
        fsm->setJogStartAccepted(false);
    }
}

// The threading (mode 4) or unthreading (mode 5) rotation, started when the
// gear and running check of its direction allows it; true when it started.
bool jogThreadingRotation(ManAutDrillFSM* fsm, bool threading)
{
    IDiagnostics* diagnostics = fsm->getDiagnostics();
    if (!(threading ? diagnostics->checkGearAndRunningOnce1() : diagnostics->checkGearAndRunningOnce2())) {
        return false;
    }
    fsm->startRotation(threading ? 4 : 5);
    return true;
}

bool jogIsOneOf(int command, std::initializer_list<int> commands)
{
    for (int c : commands) {
        if (c == command) {
            return true;
        }
    }
    return false;
}

} // namespace

// Derived states put their own work in entered() and left(), so the log line comes before whatever
// that work logs.
void JogState::onEntry()
{
    logEnter(m_name);
    entered();
}

void JogState::onExit()
{
    logExit(m_name);
    left();
}

int JogState::jogCommand() const
{
    return m_pDrillFSM->getJogInputManager()->getJogInputPanel().getJogCommand();
}

// The sign is the direction: negative is backward, towards the upper limit, and zero counts as
// forward where a direction has to be chosen.
int JogState::feedValue() const
{
    return m_pDrillFSM->getJogInputManager()->getJogInputPanel().getJogCurrent();
}

void DStateManualJog::onUpdateInputs()
{
    m_pDrillFSM->updateInputs();
}

// Clears the two flags only; no stop is sent to the feed or the rotation here.
void DStateManualJog::entered()
{
    m_pDrillFSM->setFeedActive(false);
    m_pDrillFSM->setAutoRotationOn(false);
}

void DSSJogNeutral::entered()
{
    m_pDrillFSM->setJogStartAccepted(true);
    // An active auto make-up keeps its rotation through neutral. Otherwise the rotation stops and
    // its flag is cleared, which makes the next test stop the feed as well.
    if (!m_pDrillFSM->isAutoMakeUpActive()) {
        m_pDrillFSM->stopRotation(1);
        m_pDrillFSM->setAutoRotationOn(false);
    }
    if (!m_pDrillFSM->isAutoRotationOn()) {
        m_pDrillFSM->stopJogFeed();
    }
    // Catches the case where auto rotation spared the feed above: with neither forced output nor
    // automation allowed, the feed stops all the same.
    if (!jogItem(DBI_DRI_FORCED_OUTPUT) && !m_automationAllowed.get()) {
        m_pDrillFSM->stopJogFeed();
    }
}

void DSSJogNeutral::onCycle()
{
    // Command 20 is handled here and has no case in onCommand(), so the stop is repeated each
    // cycle while it is held.
    if (jogCommand() == 20) {
        jogStopRotation(m_pDrillFSM);
        if (m_pDrillFSM->isAutoMakeUpActive()) {
            m_autoMakeUpOn.set(false);
            if (m_remoteControlFitted) {
                m_pDrillFSM->setRemoteIndicator(false);
            }
        }
    }
    // The jog panel has to be neutral before a drill input can take over, and a running auto
    // rotation also blocks the change.
    if (m_pDrillFSM->getJogInputManager()->getJogInputPanel().isNeutral() &&
        !m_pDrillFSM->getDrillInputManager()->isIdle() && !m_pDrillFSM->isAutoRotationOn() &&
        m_pDrillFSM->isDrillStartAllowed()) {
        m_pDrillFSM->changeState(m_pDrillFSM->getStates().mainStateDrill);
    }
}

void DSSJogNeutral::onCommand()
{
    const int command = jogCommand();
    // A command is judged once. If 8 is refused because traverse is not allowed, holding 8 does
    // not try again; another command must be seen in between.
    if (command == m_lastJogCommand) {
        return;
    }
    m_lastJogCommand = command;
    ManAutDrillFSM* fsm = m_pDrillFSM;
    const DrillStates& states = fsm->getStates();
    // Stays null for a refused or unknown command, and then neutral is kept.
    DrillingState* target = nullptr;
    switch (command) {
    case 2:
    case 19:
        // Commands 2 and 19 share a target; the threading state reads the command again on entry
        // to choose the kind of rotation.
        target = fsm->isDrillStartAllowed() ? states.ssJogThreading : nullptr;
        break;
    case 3:
        target = states.ssJogTrigAutoThreadingOrInsertWrench;
        break;
    case 4:
        // Rotation together with feed needs both permissions. The traverse check gets 0 here, not
        // the lever's value.
        target = fsm->checkTraverseAllowed(0) && fsm->isDrillStartAllowed() ? states.ssJogThreading : nullptr;
        break;
    case 5:
    case 21:
        target = fsm->isDrillStartAllowed() ? states.ssJogUnThreading : nullptr;
        break;
    case 6:
        target = states.ssJogTrigAutoThreadingCounterClockwise;
        break;
    case 7:
    case 16:
        target = fsm->checkTraverseAllowed(0) ? states.ssJogUnThreading : nullptr;
        break;
    case 8:
    case 13:
    case 14:
    case 17:
        // The real feed value is passed, so the check can depend on direction and size.
        target = fsm->checkTraverseAllowed(feedValue()) ? states.ssJogTraverse : nullptr;
        break;
    case 11:
    case 12:
        target = fsm->checkTraverseAllowed(0) && fsm->getJogFeedPermission()->isOkToAutoTraverse()
                     ? states.stateAutoTraverse
                     : nullptr;
        break;
    case 15:
        target = fsm->checkTraverseAllowed(0) ? states.ssJogThreading : nullptr;
        break;
    case 18:
        target = fsm->checkTraverseAllowed(0) && fsm->isDrillStartAllowed() ? states.ssJogPipePicking : nullptr;
        break;
    default:
        break;
    }
    if (target != nullptr) {
        fsm->changeState(target);
    }
}

void DSSJogNeutral::onKey(int keyCode, int keyState)
{
    ManAutDrillFSM* fsm = m_pDrillFSM;
    // The key acts only at rest: both inputs neutral, no active feed and no auto rotation. These
    // are tested first, so the traverse permission is asked last.
    if (keyCode == fsm->getJogAutoTraverseKey() && keyState == 0 && !fsm->getDiagnostics()->getFlag() &&
        fsm->getJogInputManager()->getJogInputPanel().isNeutral() && fsm->getDrillInputManager()->isIdle() &&
        !fsm->isFeedActive() && !fsm->isAutoRotationOn() && fsm->isTraverseAllowed(0)) {
        fsm->changeState(fsm->getStates().mainStateJogAutoTraverse);
    }
}

// Any command but 19 starts rotation mode 4 after the gear check. Command 19 starts mode 1 at once
// with auto rotation on, or, when the motor is set to auto make-up, only starts a delay after
// which onCycle() starts mode 2.
void DSSJogThreading::entered()
{
    ManAutDrillFSM* fsm = m_pDrillFSM;
    IDiagnostics* diagnostics = fsm->getDiagnostics();
    // The branches for command 19 only ever clear the flag, so it must be true beforehand.
    fsm->setJogStartAccepted(true);
    if (jogCommand() != 19) {
        fsm->setJogStartAccepted(jogThreadingRotation(fsm, true));
    } else if (fsm->getRotationMotor()->parameters().isAutoMakeUp()) {
        if (diagnostics->checkMakeBreak3()) {
            m_autoMakeUpDelay.startWithTimeout(kAutoMakeUpDelayMs, true);
        } else {
            fsm->setJogStartAccepted(false);
        }
    } else if (diagnostics->checkMakeBreak1()) {
        fsm->setAutoRotationOn(true);
        fsm->startRotation(1);
    } else {
        fsm->setJogStartAccepted(false);
    }
}

void DSSJogThreading::left()
{
    // Keeps a refusal in this state from carrying over into the next one.
    m_pDrillFSM->setJogStartAccepted(true);
}

void DSSJogThreading::onCycle()
{
    if (m_pDrillFSM->isJogStartAccepted() && m_autoMakeUpDelay.isExpired()) {
        // Reset before the start, else the expired delay would start the rotation again on the
        // next cycle.
        m_autoMakeUpDelay.reset();
        m_pDrillFSM->startRotation(2);
    }
    m_pDrillFSM->jogFeed(0);
}

void DSSJogThreading::onCommand()
{
    const int command = jogCommand();
    // These commands keep the state. 4 and 15 add the feed, and anything else goes to neutral;
    // with 15 the combined state then stops the rotation and only feeds.
    if (jogIsOneOf(command, {2, 18, 19})) {
        return;
    }
    const DrillStates& states = m_pDrillFSM->getStates();
    m_pDrillFSM->changeState(jogIsOneOf(command, {4, 15}) ? states.ssJogThreadingAndTraverse : states.ssJogNeutral);
}

void DSSJogUnThreading::entered()
{
    ManAutDrillFSM* fsm = m_pDrillFSM;
    fsm->setJogStartAccepted(true);
    // Command 21 starts mode 3 after the make-break check; other commands start mode 5 after the
    // gear check.
    if (jogCommand() == 21) {
        jogStartRotation(fsm, fsm->getDiagnostics()->checkMakeBreak2(), 3);
    } else {
        fsm->setJogStartAccepted(jogThreadingRotation(fsm, false));
    }
}

void DSSJogUnThreading::left()
{
    m_pDrillFSM->setJogStartAccepted(true);
}

void DSSJogUnThreading::onCycle()
{
    m_pDrillFSM->jogFeed(0);
}

void DSSJogUnThreading::onCommand()
{
    const int command = jogCommand();
    // 5 and 21 keep the rotation, 7 and 16 add the feed, and anything else goes to neutral.
    if (jogIsOneOf(command, {5, 21})) {
        return;
    }
    const DrillStates& states = m_pDrillFSM->getStates();
    m_pDrillFSM->changeState(jogIsOneOf(command, {7, 16}) ? states.ssJogUnThreadingAndTraverse : states.ssJogNeutral);
}

void DSSJogPipePicking::entered()
{
    jogStartRotation(m_pDrillFSM, m_pDrillFSM->getDiagnostics()->checkWrenchesAndGear(), 6);
}

void DSSJogPipePicking::left()
{
    m_pDrillFSM->setJogStartAccepted(true);
}

void DSSJogPipePicking::onCycle()
{
    const int command = jogCommand();
    // For 2, 18 and 19 the lever's value is ignored: command 18 with a value of 40 feeds 0, while
    // command 4 with 40 feeds 40. The permission is asked for the value really used.
    const int current = jogIsOneOf(command, {2, 18, 19}) ? 0 : feedValue();
    if (!m_pDrillFSM->isTraverseAllowed(current)) {
        m_pDrillFSM->stopJogFeed();
        m_pDrillFSM->changeState(m_pDrillFSM->getStates().ssJogNeutral);
        return;
    }
    m_pDrillFSM->jogFeed(current);
    // Command 15 ends the rotation but keeps the state, so the feed goes on.
    if (command == 15) {
        jogStopRotation(m_pDrillFSM);
    }
}

void DSSJogPipePicking::onCommand()
{
    const int command = jogCommand();
    const DrillStates& states = m_pDrillFSM->getStates();
    // Only the rotation is stopped. The traverse state takes over the feed and decides when it
    // ends.
    if (command == 0) {
        m_pDrillFSM->stopRotation(1);
        m_pDrillFSM->changeState(states.ssJogTraverse);
    } else if (!jogIsOneOf(command, {2, 4, 15, 18, 19})) {
        m_pDrillFSM->changeState(states.ssJogNeutral);
    }
}

// Serves threading and unthreading alike; m_threading picks the command numbers and the target
// states.
void DSSJogRotationAndTraverse::onCycle()
{
    const int current = feedValue();
    if (!m_pDrillFSM->isTraverseAllowed(current)) {
        m_pDrillFSM->stopJogFeed();
        m_pDrillFSM->changeState(m_pDrillFSM->getStates().ssJogNeutral);
        return;
    }
    m_pDrillFSM->jogFeed(current);
    // The feed goes on without rotation; 15 means this while threading and 16 while unthreading.
    if (jogCommand() == (m_threading ? 15 : 16)) {
        jogStopRotation(m_pDrillFSM);
    }
}

void DSSJogRotationAndTraverse::onCommand()
{
    const int command = jogCommand();
    const DrillStates& states = m_pDrillFSM->getStates();
    // The opposite direction is among these commands, so a reversal passes through traverse with
    // the rotation stopped. While threading, 7 leads to ssJogTraverse, whose own onCommand()
    // starts the unthreading rotation on 7 if its check allows it.
    const bool toTraverse =
        m_threading ? jogIsOneOf(command, {0, 7, 8, 13, 16}) : jogIsOneOf(command, {0, 4, 8, 13, 15});
    if (toTraverse) {
        m_pDrillFSM->stopRotation(0);
        m_pDrillFSM->changeState(states.ssJogTraverse);
    } else if (!(m_threading ? jogIsOneOf(command, {4, 15}) : jogIsOneOf(command, {7, 16}))) {
        // The feed part has ended but the rotation stays wanted: 2 leads from threading with feed
        // back to ssJogThreading.
        m_pDrillFSM->changeState(m_threading ? states.ssJogThreading : states.ssJogUnThreading);
    }
}

DSSJogTraverse::DSSJogTraverse(ManAutDrillFSM* drillFsm, zel::datapoint::FloatDatapoint& decreaseRampTime,
                               ZelStopWatch::TickSource ticks)
    : JogState(drillFsm, "DSSJogTraverse"), m_decreaseRampTime(decreaseRampTime), m_rampWatch(ticks)
{
    // Puts the watch in its stopped state, since onCycle() tests it before any ramp has been
    // started.
    m_rampWatch.reset();
}

void DSSJogTraverse::entered()
{
    m_pDrillFSM->stopRotation(0);
}

void DSSJogTraverse::onCycle()
{
    const int current = feedValue();
    if (!m_pDrillFSM->isTraverseAllowed(current)) {
        m_pDrillFSM->stopJogFeed();
        m_pDrillFSM->changeState(m_pDrillFSM->getStates().ssJogNeutral);
        return;
    }
    // Keeps the current that jogFeed() reports, which can differ from the one asked for; command 0
    // uses it to tell whether there is still something to ramp down.
    m_appliedJogCurrent = m_pDrillFSM->jogFeed(current);
    if (jogCommand() == 17) {
        jogStopRotation(m_pDrillFSM);
    }
    // The end of the ramp time forces the stop, even if the applied current has not reached zero.
    if (m_rampWatch.isExpired()) {
        m_pDrillFSM->stopJogFeed();
        m_appliedJogCurrent = 0;
        m_rampWatch.reset();
        m_pDrillFSM->changeState(m_pDrillFSM->getStates().ssJogNeutral);
    }
}

void DSSJogTraverse::onCommand()
{
    ManAutDrillFSM* fsm = m_pDrillFSM;
    const DrillStates& states = fsm->getStates();
    switch (jogCommand()) {
    case 0:
        // A repeated command 0 must not restart the watch, or the end of the ramp would keep
        // moving away.
        if (!m_rampWatch.isRunning()) {
            // Seconds become whole milliseconds. The 0.1 makes up for rounding: a product of
            // 289.99999 would be cut to 289, but with the addition it gives 290.
            m_rampWatch.startWithTimeout(static_cast<std::int32_t>(m_decreaseRampTime.get() * 1000.0 + 0.1), true);
        }
        if (m_appliedJogCurrent == 0) {
            fsm->changeState(states.ssJogNeutral);
        }
        break;
    case 4:
        // The rotation has to start before the state changes. If its check refuses, traverse
        // simply goes on without rotation.
        if (jogThreadingRotation(fsm, true)) {
            fsm->changeState(states.ssJogThreadingAndTraverse);
        }
        break;
    case 7:
        if (jogThreadingRotation(fsm, false)) {
            fsm->changeState(states.ssJogUnThreadingAndTraverse);
        }
        break;
    case 8:
    case 17:
        // Feeding is wanted again, so a ramp begun by command 0 is called off.
        m_rampWatch.reset();
        break;
    case 11:
    case 12:
        fsm->changeState(states.stateAutoTraverse);
        break;
    case 13:
    case 14:
        fsm->changeState(states.ssJogStartAutoTraverseTimer);
        break;
    default:
        fsm->changeState(states.ssJogNeutral);
        break;
    }
}

DSSJogStartAutoTraverseTimer::DSSJogStartAutoTraverseTimer(ManAutDrillFSM* drillFsm,
                                                           zel::datapoint::LongDatapoint& startTime,
                                                           ZelStopWatch::TickSource ticks)
    : JogState(drillFsm, "DSSJogStartAutoTraverseTimer"), m_startTime(startTime), m_startDelay(ticks)
{
}

// Gives the maximum current with the sign used for feed values: an upward maximum of 600 becomes
// -600, a downward one stays positive.
int DSSJogStartAutoTraverseTimer::fastTraverseCurrent(bool backward) const
{
    const rb::drillControl::IFastTraverseCurrent* currents = m_pDrillFSM->getFastTraverseCurrent();
    return backward ? -static_cast<int>(currents->getMaxCurrentUpwards())
                    : static_cast<int>(currents->getMaxCurrentDownwards());
}

void DSSJogStartAutoTraverseTimer::entered()
{
    const std::int32_t seconds = m_startTime.get();
    // Accepts 1 to 10 seconds and uses the default otherwise: 4 gives 4000 ms, while 0 and 11 both
    // give the default.
    m_startDelay.startWithTimeout((seconds >= 1 && seconds <= 10 ? seconds : kDefaultStartTimeS) * 1000, true);
    // The lever only supplies the direction here; the feed runs at full fast current from the
    // start.
    m_pDrillFSM->jogFeed(fastTraverseCurrent(feedValue() < 0));
}

void DSSJogStartAutoTraverseTimer::onCycle()
{
    ManAutDrillFSM* fsm = m_pDrillFSM;
    const int command = jogCommand();
    if (command == 8 || command == 17) {
        jogStopRotation(fsm);
    }
    const int feed = feedValue();
    // Without permission the state is kept but the feed is held at 0. The delay is cleared and
    // only entered() starts it again, so a returning permission alone does not lead on to auto
    // traverse through the timer.
    if (!fsm->getJogFeedPermission()->isOkToJogFeed(feed)) {
        fsm->jogFeed(0);
        m_startDelay.reset();
        return;
    }
    const bool backward = feed < 0;
    // Only the limit in the direction of travel counts, so the drill can move away from the other
    // one. Without position limits this is true and the state is left.
    if (backward ? isSWLimitUpReached(fsm) : isSWLimitDownReached(fsm)) {
        fsm->changeState(fsm->getStates().ssJogNeutral);
        return;
    }
    fsm->jogFeed(fastTraverseCurrent(backward));
    rb::drillControl::IPosition* limits = fsm->getPositionLimits();
    // In the brake zone ahead the change to auto traverse is held back, even when the delay is
    // over.
    const bool nearEnd =
        limits == nullptr || (backward ? limits->isInUpperBrakeZone() : limits->isInLowerBrakeZone());
    if (fsm->getJogFeedPermission()->isOkToAutoTraverse() && jogItem(DBI_DRI_AUTO_TRAVERSE_ON) &&
        m_startDelay.isExpired() && !nearEnd) {
        m_startDelay.reset();
        fsm->changeState(fsm->getStates().stateAutoTraverse);
    }
}

// 11 and 12 skip the delay, 13 and 14 keep waiting for it, and any other command, 0 included, goes
// back to traverse, where 0 starts the ramp.
void DSSJogStartAutoTraverseTimer::onCommand()
{
    const int command = jogCommand();
    const DrillStates& states = m_pDrillFSM->getStates();
    if (command == 11 || command == 12) {
        m_pDrillFSM->changeState(states.stateAutoTraverse);
    } else if (command != 13 && command != 14) {
        m_pDrillFSM->changeState(states.ssJogTraverse);
    }
}

// The trigger fires at most once per entry. During an auto make-up or an active feed it is left
// out, yet the state still waits for command 0.
void JogTriggerState::entered()
{
    if (!m_pDrillFSM->isAutoMakeUpActive() && !m_pDrillFSM->isFeedActive()) {
        m_trigger(m_pDrillFSM);
    }
}

void JogTriggerState::onCommand()
{
    // Other commands are ignored, so the lever has to be released before another jog function can
    // begin.
    if (jogCommand() == 0) {
        m_pDrillFSM->changeState(m_pDrillFSM->getStates().ssJogNeutral);
    }
}

// Hands the base class the publish function for its event; nothing is sent until entered() calls
// it.
DSSJogTrigAutoThreadingOrInsertWrench::DSSJogTrigAutoThreadingOrInsertWrench(ManAutDrillFSM* drillFsm)
    : JogTriggerState(drillFsm, "DSSJogTrigAutoThreadingOrInsertWrench",
                      &publish<rb::EvManualTriggedAutoThreadingOrInsertWrench>)
{
}

DSSJogTrigAutoThreadingCounterClockwise::DSSJogTrigAutoThreadingCounterClockwise(ManAutDrillFSM* drillFsm)
    : JogTriggerState(drillFsm, "DSSJogTrigAutoThreadingCounterClockwise",
                      &publish<rb::EvManualTriggedAutoThreadCounterClockwise>)
{
}

DStateAutoTraverse::DStateAutoTraverse(ManAutDrillFSM* drillFsm, rb::IEventReport* eventReport,
                                       ICrossheadPos* crosshead, rb::autoTraverse::IAutoTraverse* autoTraverse,
                                       bool remoteControlFitted)
    : JogState(drillFsm, "DStateAutoTraverse"),
      m_pEventReport(eventReport),
      m_pCrosshead(crosshead),
      m_pAutoTraverse(autoTraverse),
      m_remoteControlFitted(remoteControlFitted)
{
    const char* const source = "DidedevarozIraz/MainDrillFSM/Source/DrillFsm/DStateAutoTraverse";
    // The other methods use these three pointers without testing them, so they are checked once
    // here.
    zel::assert::assertNotNull(m_pEventReport, "DStateAutoTraverse::m_pEventReport", source, 0);
    zel::assert::assertNotNull(m_pCrosshead, "DStateAutoTraverse::m_pCrosshead", source, 0);
    zel::assert::assertNotNull(m_pAutoTraverse, "DStateAutoTraverse::m_pAutoTraverse", source, 0);
}

bool DStateAutoTraverse::isRemoteActive() const
{
    return m_pDrillFSM->getDrillParam()->isRemoteActive();
}

void DStateAutoTraverse::entered()
{
    m_remoteActiveAtEntry = isRemoteActive();
    // Kept because the lever may return to neutral while the traverse runs, and onCycle() still
    // needs the original direction for its permission check.
    m_feedValueAtEntry = feedValue();
    // A feed value of -30 gives -1, while 30 and 0 both give 1.
    const float direction = m_feedValueAtEntry < 0 ? -1.0f : 1.0f;
    const int command = jogCommand();
    // Remembered for the whole stay, since onCommand() treats a traverse begun with 13 or 14
    // differently. Commands other than 11 to 14 start nothing here.
    m_startedByFastTraverse = command == 13 || command == 14;
    if (m_startedByFastTraverse) {
        m_pAutoTraverse->start(direction, -1, false);
    } else if (command == 11 || command == 12) {
        m_pAutoTraverse->start(direction, -2, true);
    }
    m_pEventReport->reportState(kAutoTraverseActiveEvent, true, zel::eventreport::EventReporting::reportingIdent());
}

// Stops the traverse whichever way the state is left, and takes back the active event reported on
// entry.
void DStateAutoTraverse::left()
{
    m_pAutoTraverse->stop(false);
    m_remoteActiveAtEntry = false;
    m_pEventReport->reportState(kAutoTraverseActiveEvent, false, zel::eventreport::EventReporting::reportingIdent());
}

void DStateAutoTraverse::onUpdateInputs()
{
    m_pDrillFSM->updateInputs();
}

void DStateAutoTraverse::onCycle()
{
    ManAutDrillFSM* fsm = m_pDrillFSM;
    // A lost permission or a missing position sensor ends the traverse at once, whatever the
    // command.
    if (!fsm->getJogFeedPermission()->isOkToJogFeed(m_feedValueAtEntry) ||
        !fsm->getJogFeedPermission()->isOkToAutoTraverse() || !m_pCrosshead->hasSensor()) {
        m_pAutoTraverse->stop(false);
        fsm->changeState(fsm->getStates().ssJogNeutral);
        return;
    }
    // Losing the remote counts only if it was active on entry, so a traverse begun without it is
    // not ended by its absence.
    const bool remoteLost = m_remoteControlFitted && m_remoteActiveAtEntry && !isRemoteActive();
    // These reasons end the state only at command 0. With the lever still held at the target, the
    // state stays, so no manual traverse begins by itself.
    if ((m_pAutoTraverse->isTargetReached() || m_pAutoTraverse->isIdle() || remoteLost) && jogCommand() == 0) {
        m_pAutoTraverse->stop(false);
        fsm->changeState(fsm->getStates().ssJogNeutral);
    }
}

void DStateAutoTraverse::onCommand()
{
    const int command = jogCommand();
    const DrillStates& states = m_pDrillFSM->getStates();
    if (command == 0) {
        // Release pauses a traverse begun with 11 or 12. One begun with 13 or 14 runs on without
        // the lever.
        if (!m_startedByFastTraverse) {
            m_pAutoTraverse->pause();
        }
    } else if (command == 8 || command == 13) {
        // For a traverse begun with 13 or 14 this command may still be the one that started it, so
        // it changes nothing.
        if (!m_startedByFastTraverse) {
            m_pAutoTraverse->stop(true);
            m_pDrillFSM->changeState(states.ssJogTraverse);
        }
    } else if (command >= 15 && command <= 21) {
        m_pAutoTraverse->stop(false);
        m_pDrillFSM->changeState(states.stateManualJog);
    }
}

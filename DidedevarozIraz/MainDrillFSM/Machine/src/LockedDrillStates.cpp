/*
 * Carries out locked drilling: a parent state handles the stops that hold for every sub-state, and
 * sub-states cover rotation without feed, feed with rotation and feed alone. The sub-states share
 * the machine's feed-active and auto-rotation flags, so on entry they decide from these whether to
 * start a motion or take over a running one. Each sub-state first handles the operator's command
 * and then, unless that already changed the state, works through its supervisions in a fixed
 * order. States with rotation fall back to rotation alone for most feed faults, while feed alone
 * falls back to idle.
 */
#include "MainDrillFSM/LockedDrillStates.h"

#include "Diagnostics/IDiagnostics.h"
#include "DrillControl/AntiJamHandler.h"
#include "DrillControl/ManualDrillFeedControlData.h"
#include "DrillControl/RBDrillParam.h"
#include "DrillStateSupport.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "MainDrillFSM/IDrillDirection.h"
#include "MainDrillFSM/RBDrillInput.h"
#include "RBInterface/RigDataPointIds.h"
#include "Tools/IDebugLogger.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"

using namespace drillstates;

namespace {

const char* const kLockedDrillSource = "DidedevarozIraz/MainDrillFSM/Source/DrillFsm/DStateDrillLockedDrill";
constexpr int kLockedWobEvent = 501;
constexpr int kLockedSensorEvent = 503;
constexpr int kLockedPenetrationRateEvent = 504;

// Called in pairs from onEntry and onExit of DStateDrillLockedDrill, so that the database item
// follows that state. A new way out of the state needs no extra call as long as onExit runs.
void lockedDrillingItem(bool on)
{
    DataBaseAccess().setBool(DataBaseIdent::own(DBI_DRI_LOCKED_DRILLING_ON), on);
}

// The direction in the event comes from the drill direction object and not from the m_forward of
// the calling state. Both callers start the feed before they call this, and a change should keep
// that order.
void publishFeedEntry(ManAutDrillFSM* fsm, bool withRotation)
{
    const bool towardsRock = fsm->getDrillDirection()->isFeedAdvancing();
    if (withRotation) {
        towardsRock ? publish<rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter>(fsm)
                    : publish<rb::drillfsm::EvDrillRotationAndFeedAwayFromRockEnter>(fsm);
    } else {
        towardsRock ? publish<rb::drillfsm::EvDrillFeedTowardsRockNoRotaEnter>(fsm)
                    : publish<rb::drillfsm::EvDrillFeedAwayFromRockNoRotaEnter>(fsm);
    }
}

} // namespace

// Notes whether rotation was already running when the state was entered. A running rotation is
// kept and may be stepped by cycle at once. If it was off, it is started here and cycle makes no
// steps while m_adjustEnabled is false, so the rotation stays as started until the calling state
// reports a neutral lever.
void LockedRotation::enter(ManAutDrillFSM* fsm)
{
    m_adjustEnabled = fsm->isAutoRotationOn();
    if (!m_adjustEnabled) {
        fsm->setAutoRotationOn(true);
        fsm->startRotation(0);
    }
}

void LockedRotation::cycle(ManAutDrillFSM* fsm) const
{
    if (m_adjustEnabled) {
        fsm->repeatRotationStep();
    }
}

void DStateDrillLockedDrill::onEntry()
{
    logEnter("DStateDrillLockedDrill");
    // The feed sub-states ask hasSensorError in their supervision, so the check is switched on for
    // the whole parent state and off again in onExit.
    m_pDrillFSM->getDrillInput()->enableSensorCheck(true);
    lockedDrillingItem(true);
}

void DStateDrillLockedDrill::onExit()
{
    m_pDrillFSM->getDrillInput()->enableSensorCheck(false);
    lockedDrillingItem(false);
}

// The order of the tests is a priority: quick stop, normal stop, the drill string check, lost
// rotation and last the net force reset. Each of the first four returns after its state change, so
// one call makes at most one change.
void DStateDrillLockedDrill::onCommand()
{
    const DrillStates& states = m_pDrillFSM->getStates();
    const int cmd = command(m_pDrillFSM);
    if (cmd == 0) {
        take(m_pDrillFSM);
        changeTo("DStateDrillLockedDrill DrillCmd_QuickStopDrilling", states.stateQuickStopRotationAndFeed);
        return;
    }
    if (cmd == 1) {
        rb::drillControl::IAntiJamHandler* antiJam = m_pDrillFSM->getAntiJamHandler();
        // With high torque a normal stop must not go straight to idle. It goes through the jam
        // shut-down instead, with the resume mode stored before the change so that it is set when
        // the next state is entered.
        if (antiJam->isTorqueLimitHigh() || antiJam->isAntiJamTorqueHigh()) {
            antiJam->setResumeMode(1);
            take(m_pDrillFSM);
            changeTo("DStateDrillLockedDrill DrillCmd_NormalStopDrilling_1", states.stateDrillJamShutDown);
        } else {
            releaseWait(m_pDrillFSM);
            take(m_pDrillFSM);
            changeTo("DStateDrillLockedDrill DrillCmd_NormalStopDrilling_2", states.stateDrillIdlePumpOn);
        }
        return;
    }
    // This call also keeps the check up to date, so it has to run in each pass that gets here and
    // not only when a result is wanted.
    if (updateAndCheckCatchRopeStop()) {
        m_pDrillFSM->setDrillStringBreak(true);
        releaseWait(m_pDrillFSM);
        changeTo("DStateDrillLockedDrill updateAndCheckCatchRopeStop", states.stateDrillIdlePumpOn);
        return;
    }
    if (m_pDrillFSM->isAutoRotationOn() && !m_pDrillFSM->rotationMotorIsRunning()) {
        // The flag has to be cleared together with the motion. If it stayed on,
        // LockedRotation::enter would take the rotation for running at the next entry and would
        // not start it.
        m_pDrillFSM->setAutoRotationOn(false);
        releaseWait(m_pDrillFSM);
        changeTo("DStateDrillLockedDrill !m_pDrillFSM->rotationMotorIsRunning", states.stateDrillIdlePumpOn);
        return;
    }
    // Stays in the current sub-state. The reset is only started here; ManAutDrillFSM::cycle
    // carries it on through runNetForceReset.
    if (cmd == 7) {
        take(m_pDrillFSM);
        m_pDrillFSM->startNetForceReset();
    }
}

// True means that the string is taken as broken, which is the inverse of checkCatchRopeStop. The
// check counts only while rotation and feed are both on; if either is off it is reset, so that a
// later feed does not start with an old result. With the parameter off it returns false and leaves
// the check untouched.
bool DStateDrillLockedDrill::updateAndCheckCatchRopeStop()
{
    if (!m_pDrillFSM->getDrillParam()->useDrillStringCheck()) {
        return false;
    }
    if (!m_pDrillFSM->isAutoRotationOn() || !m_pDrillFSM->isFeedActive()) {
        m_pDrillFSM->resetCatchRopeStop();
        return false;
    }
    return !m_pDrillFSM->checkCatchRopeStop();
}

void DSSDrillNoFeed::onEntry()
{
    logEnter("DSSDrillNoFeed");
    // Step 3 is also what feedStart sets after a refused start. It goes back to 0 once the command
    // is neither 3 nor 4, so a feed command still held from before the entry meets
    // isStartDelayOver with 3, and a fresh one with 0.
    m_feedStartStep = 3;
    // The feed states change to this state without stopping the feed themselves, so the motor must
    // be stopped here. The flag is cleared with it, or the next feed state would take the feed for
    // running and not start it.
    if (m_pDrillFSM->isFeedActive()) {
        m_pDrillFSM->stopFeed();
        m_pDrillFSM->setFeedActive(false);
    }
    m_rotation.enter(m_pDrillFSM);
    publish<rb::drillfsm::EvDrillRotationNoFeedEnter>(m_pDrillFSM);
}

void DSSDrillNoFeed::onCycle()
{
    m_rotation.cycle(m_pDrillFSM);
}

void DSSDrillNoFeed::onSubStateCommand()
{
    int kind = 0;
    // The kind of jam is not looked at: without feed there is nothing to back off, so each jam
    // leads to the shut-down with resume mode 1. This comes before the command, so a jam wins over
    // a feed start.
    if (m_pDrillFSM->getAntiJamHandler()->checkJam(kind, false)) {
        m_pDrillFSM->getAntiJamHandler()->setResumeMode(1);
        changeTo("DSSDrillNoFeed m_pDStateDrillJamShutDown", m_pDrillFSM->getStates().stateDrillJamShutDown);
        return;
    }
    const int cmd = command(m_pDrillFSM);
    // A feed command towards a limit already reached matches none of the branches. Command 3 at
    // the lower limit, for example, is neither taken nor does it reset m_feedStartStep.
    if (cmd == 3 && !isSWLimitDownReached(m_pDrillFSM)) {
        feedStart(true);
    } else if (cmd == 4 && !isSWLimitUpReached(m_pDrillFSM)) {
        feedStart(false);
    } else if (cmd == kNoCommand) {
        m_feedStartStep = 0;
        m_rotation.leverNeutral();
        // Feed is already off here, so with auto rotation off as well no motion is left and the
        // state has no purpose.
        if (!m_pDrillFSM->isAutoRotationOn()) {
            changeTo("DSSDrillNoFeed !isAutoRotationOn", m_pDrillFSM->getStates().stateDrillIdlePumpOn);
        }
    } else if (cmd != 3 && cmd != 4) {
        m_feedStartStep = 0;
    }
}

// The command is taken only after the start delay is over and checkDrillStart has agreed once
// more. Until then it stays pending and nothing moves. The target includes rotation because
// rotation already belongs to this state.
void DSSDrillNoFeed::feedStart(bool pilot)
{
    IDiagnostics* diagnostics = m_pDrillFSM->getDiagnostics();
    if (!isStartDelayOver(m_pDrillFSM, m_feedStartStep, pilot ? kForwardFeedStart : kBackwardFeedStart,
                          [diagnostics] { return diagnostics->checkDrillStart(); })) {
        return;
    }
    if (!diagnostics->checkDrillStart()) {
        m_feedStartStep = 3;
        return;
    }
    take(m_pDrillFSM);
    const DrillStates& states = m_pDrillFSM->getStates();
    changeTo(pilot ? "DSSDrillNoFeed DSWM_WaitForPiloting" : "DSSDrillNoFeed DSWM_WaitForReaming",
             pilot ? states.ssDrillForwardFeedAndRota : states.ssDrillBackwardFeedAndRota);
}

void DirectedFeedState::line(const char* what)
{
    m_pDrillFSM->getDebugLogger()->print("%s %s", m_name, what);
}

// Tells whether the command that started the feed is merely still held. For the forward state, 3
// gives true until m_commandReleased is set, and after that a new 3 gives false and ends the feed;
// 4 gives false at once. A posted command is not held by anyone, so it is taken and counted as
// released on first sight, and a second posted 3 then ends the feed.
bool DirectedFeedState::isOwnCommandHeld(int command)
{
    if (command != (m_forward ? 3 : 4) || m_commandReleased) {
        return false;
    }
    if (m_pDrillFSM->getDrillInputManager()->isPosted()) {
        take(m_pDrillFSM);
        m_commandReleased = true;
    }
    return true;
}

// Looks only at the end the feed moves towards, so feeding away from a reached limit remains
// possible.
bool DirectedFeedState::isSoftwareLimitReached() const
{
    return m_forward ? isSWLimitDownReached(m_pDrillFSM) : isSWLimitUpReached(m_pDrillFSM);
}

bool DirectedFeedState::isContactorMissing(IDiagnostics& diagnostics) const
{
    return !m_skipContactorCheck && diagnostics.getFlag() && !diagnostics.getHydDriveContactor();
}

DSSDrillFeedAndRota::DSSDrillFeedAndRota(ManAutDrillFSM* drillFsm, bool forward, bool skipContactorCheck)
    : DirectedFeedState(drillFsm, forward, forward ? "DSSDrillForwardFeedAndRota" : "DSSDrillBackwardFeedAndRota",
                        skipContactorCheck)
{
}

void DSSDrillFeedAndRota::onEntry()
{
    logEnter(m_name);
    m_pDrillFSM->setMwdDrillingOn(true);
    // Coming from rotation alone the feed is off: it is started, and the command behind it may
    // still be held. Coming from feed alone through rotationStart the feed is already running, so
    // the command counts as released and the next one in the own direction ends the feed.
    if (!m_pDrillFSM->isFeedActive()) {
        m_pDrillFSM->startFeed(m_forward);
        m_pDrillFSM->setFeedActive(true);
        m_commandReleased = false;
    } else {
        m_commandReleased = true;
    }
    m_rotation.enter(m_pDrillFSM);
    publishFeedEntry(m_pDrillFSM, true);
    // Done on each entry, also when a running feed is taken over, so supervision begins afresh
    // with the state.
    m_pDrillFSM->resetFeedSupervisions();
}

// Publishes that the feed is off but does not stop the motor. When the next state is
// ssDrillNoFeed, its onEntry does that.
void DSSDrillFeedAndRota::onExit()
{
    m_pDrillFSM->setMwdDrillingOn(false);
    publish<rb::drillfsm::EvLockedDrillFeedOff>(m_pDrillFSM);
}

void DSSDrillFeedAndRota::onCycle()
{
    m_rotation.cycle(m_pDrillFSM);
    m_pDrillFSM->superviseFeed();
}

// Returns true when the supervisions may go on. False means that the state has already been
// changed, and the caller must return at once or it could change it a second time.
bool DSSDrillFeedAndRota::handleCommand(int cmd)
{
    DrillingState* noFeed = m_pDrillFSM->getStates().ssDrillNoFeed;
    if (cmd == 2) {
        take(m_pDrillFSM);
        line("DrillCmd_StopFeedLeaveRotationOn");
        m_pDrillFSM->changeState(noFeed);
        return false;
    }
    // The own direction ends the feeding once it was let go, the other one
    // at once.
    if (cmd == 3 || cmd == 4) {
        if (isOwnCommandHeld(cmd)) {
            return true;
        }
        take(m_pDrillFSM);
        if (!m_forward || cmd == 4) {
            line(cmd == 3 ? "DrillCmd_StartFeedForward" : "DrillCmd_StartFeedBackward");
        }
        m_pDrillFSM->changeState(noFeed);
        return false;
    }
    if (cmd == kNoCommand) {
        m_rotation.leverNeutral();
    }
    // Any command other than 2, 3 and 4 counts as letting go. If 5 comes after a held 3 in the
    // forward state, the next 3 ends the feed.
    m_commandReleased = true;
    return true;
}

void DSSDrillFeedAndRota::onSubStateCommand()
{
    if (!handleCommand(command(m_pDrillFSM))) {
        return;
    }
    const DrillStates& states = m_pDrillFSM->getStates();
    IDiagnostics* diagnostics = m_pDrillFSM->getDiagnostics();
    // Only publishes and goes on, so the event is repeated in each call for as long as the
    // position counts as reached.
    if (isStopPositionReached(m_pDrillFSM)) {
        publish<rb::drillfsm::EvDrillStopPosReached>(m_pDrillFSM);
    }
    if (isSoftwareLimitReached()) {
        m_pDrillFSM->reportEvent(ManAutDrillFSM::kSoftwareLimitEvent);
        line(softwareLimitText());
        m_pDrillFSM->changeState(states.ssDrillNoFeed);
        return;
    }
    if (m_forward && isTransportAngleLimitDown(m_pDrillFSM)) {
        m_pDrillFSM->reportEvent(ManAutDrillFSM::kTransportAngleEvent);
        line("isTransportAngleLimitDown");
        m_pDrillFSM->changeState(states.stateDrillIdlePumpOn);
        return;
    }
    // Must be asked before checkDrillStart further down. This failure leaves locked drilling for
    // idle, while the later one only drops the feed; in the other order a case where both fail
    // would keep the rotation going.
    if (!diagnostics->checkDrillContinue()) {
        releaseWait(m_pDrillFSM);
        if (!m_forward) {
            line("!isOkToNormalRun");
        }
        m_pDrillFSM->changeState(states.stateDrillIdlePumpOn);
        return;
    }
    if (isContactorMissing(*diagnostics)) {
        line("!getHydDriveContactor");
        m_pDrillFSM->changeState(states.ssDrillNoFeed);
        return;
    }
    if (m_pDrillFSM->getDrillInput()->hasSensorError()) {
        m_pDrillFSM->reportEvent(kLockedSensorEvent);
        line("isFeedPressureSensorError");
        m_pDrillFSM->changeState(states.ssDrillNoFeed);
        return;
    }
    // The active flag can be cleared outside this state: ManAutDrillFSM::cycle does so after the
    // states have run when the hydraulic drive is not working, and it is then noticed here in the
    // next cycle.
    if (!m_pDrillFSM->isFeedActive() || !diagnostics->checkDrillStart()) {
        line(m_forward ? "!getAutoFeedOn || !isOkToFeed" : "!getAutoFeedOn");
        m_pDrillFSM->changeState(states.ssDrillNoFeed);
        return;
    }
    rb::drillControl::IAntiJamHandler* antiJam = m_pDrillFSM->getAntiJamHandler();
    int kind = 0;
    if (antiJam->checkJam(kind, antiJam->isAntiJamOn())) {
        jam(kind);
        return;
    }
    if (m_pDrillFSM->isWobSupervisionTripped()) {
        m_pDrillFSM->reportEvent(kLockedWobEvent);
        publish<rb::drillfsm::EvBitForceControlError>(m_pDrillFSM);
        line("EvBitForceControlError");
        m_pDrillFSM->changeState(states.ssDrillNoFeed);
        return;
    }
    if (m_pDrillFSM->getDrillFeedControl()->isPenetrationRateSupervised() &&
        m_pDrillFSM->isPenetrationRateSupervisionTripped()) {
        m_pDrillFSM->reportEvent(kLockedPenetrationRateEvent);
        publish<rb::drillfsm::EvPenetrationRateControlError>(m_pDrillFSM);
        line(m_forward ? "EV_DFC_PENETRATION_RATE_CONTROL_ERROR" : "EvPenetrationRateControlError");
        m_pDrillFSM->changeState(states.ssDrillNoFeed);
    }
}

// Kind 2 only stops the feed. Kind 1 goes to the automatic retry if anti-jam is on, otherwise to
// the shut-down. The resume mode is stored before each change and is 2 for forward and 3 for
// backward, except that a backward shut-down stores 1.
void DSSDrillFeedAndRota::jam(int kind)
{
    const DrillStates& states = m_pDrillFSM->getStates();
    rb::drillControl::IAntiJamHandler* antiJam = m_pDrillFSM->getAntiJamHandler();
    const int resume = m_forward ? 2 : 3;
    if (kind == 2) {
        antiJam->setResumeMode(resume);
        line("m_pDSSDrillJamFeedStopped");
        m_pDrillFSM->changeState(states.ssDrillJamFeedStopped);
        return;
    }
    // An unknown kind is reported and then handled like kind 1, so a jam is not ignored.
    if (kind != 1) {
        DebugInfo::reportAssert(kLockedDrillSource,
                                m_forward ? DSSDrillForwardFeedAndRota::kJamKindAssertCheck
                                          : DSSDrillBackwardFeedAndRota::kJamKindAssertCheck);
    }
    if (antiJam->isAntiJamOn()) {
        antiJam->setResumeMode(resume);
        line("m_pDStateDrillAntiJamRetry");
        m_pDrillFSM->changeState(states.stateDrillAntiJamRetry);
    } else {
        antiJam->setResumeMode(m_forward ? 2 : 1);
        line("m_pDStateDrillJamShutDown");
        m_pDrillFSM->changeState(states.stateDrillJamShutDown);
    }
}

DSSDrillFeed::DSSDrillFeed(ManAutDrillFSM* drillFsm, bool forward, bool skipContactorCheck)
    : DirectedFeedState(drillFsm, forward, forward ? "DSSDrillForwardFeed" : "DSSDrillBackwardFeed", skipContactorCheck)
{
}

void DSSDrillFeed::onEntry()
{
    logEnter(m_name);
    if (!m_pDrillFSM->isFeedActive()) {
        m_pDrillFSM->startFeed(m_forward);
        m_pDrillFSM->setFeedActive(true);
    }
    // Unlike the state with rotation, a feed taken over while running also starts as not released,
    // so a command still held does not end it.
    m_commandReleased = false;
    m_rotationStartStep = 0;
    publishFeedEntry(m_pDrillFSM, false);
    m_pDrillFSM->resetFeedSupervisions();
}

void DSSDrillFeed::onExit()
{
    publish<rb::drillfsm::EvLockedDrillFeedOff>(m_pDrillFSM);
}

void DSSDrillFeed::onCycle()
{
    m_pDrillFSM->superviseFeed();
}

// With wait set, releaseWait is called before the change. The callers pass false where they have
// reported an event, such as a limit or a sensor error, and true otherwise.
void DSSDrillFeed::toIdle(const char* what, bool wait)
{
    if (wait) {
        releaseWait(m_pDrillFSM);
    }
    line(what);
    m_pDrillFSM->changeState(m_pDrillFSM->getStates().stateDrillIdlePumpOn);
}

bool DSSDrillFeed::handleCommand(int cmd)
{
    if (cmd == 3 || cmd == 4) {
        if (isOwnCommandHeld(cmd)) {
            return true;
        }
        take(m_pDrillFSM);
        toIdle(cmd == 3 ? "DrillCmd_StartFeedForward" : "DrillCmd_StartFeedBackward", true);
        return false;
    }
    // Command 5 asks for rotation on top of the feed. It counts as letting go of the feed command
    // even if the rotation cannot start yet, and the result is inverted because a successful start
    // has already changed the state.
    if (cmd == 5) {
        m_commandReleased = true;
        return !rotationStart();
    }
    if (cmd == kNoCommand) {
        m_commandReleased = true;
    } else {
        m_rotationStartStep = 0;
    }
    return true;
}

// Follows the pattern of feedStart with isSecondaryConditionMet as the condition. The feed is left
// running, so the next state takes it over instead of starting it again. Returns true only after
// the state change.
bool DSSDrillFeed::rotationStart()
{
    IDiagnostics* diagnostics = m_pDrillFSM->getDiagnostics();
    if (!isStartDelayOver(m_pDrillFSM, m_rotationStartStep, kRotationStart,
                          [diagnostics] { return diagnostics->isSecondaryConditionMet(); })) {
        return false;
    }
    if (!diagnostics->isSecondaryConditionMet()) {
        m_rotationStartStep = 5;
        return false;
    }
    take(m_pDrillFSM);
    line("DrillCmd_StartOrIncreaseRotation");
    const DrillStates& states = m_pDrillFSM->getStates();
    m_pDrillFSM->changeState(m_forward ? states.ssDrillForwardFeedAndRota : states.ssDrillBackwardFeedAndRota);
    return true;
}

// Each failure ends in idle and not in ssDrillNoFeed, because entering that state would start the
// rotation, which is off here. The chain of else branches lets the first match win. Jam and
// penetration rate are not checked in this state.
void DSSDrillFeed::onSubStateCommand()
{
    if (!handleCommand(command(m_pDrillFSM))) {
        return;
    }
    IDiagnostics* diagnostics = m_pDrillFSM->getDiagnostics();
    if (isStopPositionReached(m_pDrillFSM)) {
        publish<rb::drillfsm::EvDrillStopPosReached>(m_pDrillFSM);
    }
    if (isSoftwareLimitReached()) {
        m_pDrillFSM->reportEvent(ManAutDrillFSM::kSoftwareLimitEvent);
        toIdle(softwareLimitText(), false);
    } else if (m_forward && isTransportAngleLimitDown(m_pDrillFSM)) {
        m_pDrillFSM->reportEvent(ManAutDrillFSM::kTransportAngleEvent);
        toIdle("isTransportAngleLimitDown", false);
    } else if (!diagnostics->checkDrillStart()) {
        toIdle("!isOkToFeed", true);
    } else if (isContactorMissing(*diagnostics)) {
        toIdle("!getHydDriveContactor", true);
    } else if ((!m_forward || !m_pDrillFSM->getDrillFeedControl()->isDrillFeedControlActive()) &&
               m_pDrillFSM->getDrillInput()->hasSensorError()) {
        m_pDrillFSM->reportEvent(kLockedSensorEvent);
        toIdle("isFeedPressureSensorError", false);
    } else if (!m_pDrillFSM->isFeedActive()) {
        toIdle("!getAutoFeedOn", true);
    } else if (m_pDrillFSM->isWobSupervisionTripped()) {
        m_pDrillFSM->reportEvent(kLockedWobEvent);
        publish<rb::drillfsm::EvBitForceControlError>(m_pDrillFSM);
        toIdle("EvBitForceControlError", false);
    }
}

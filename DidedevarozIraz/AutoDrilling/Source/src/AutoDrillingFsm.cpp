/*
 * Assembles the state machine of automatic drilling: build creates the states around one shared
 * data object, nests them and joins them with transitions. In each cycle EvExecute reaches the
 * action of the current step, which dispatches EvDone, EvQuit or another event, and the
 * transitions made here decide where that leads. The regular path runs from the start check
 * through rotation, traverse, feed and net force reset to regulated drilling, with a loop back to
 * waiting for rock when contact is lost. Quits go through the failure end, the hole's end through
 * the orderly one.
 */
#include "AutoDrilling/AutoDrillingFsm.h"

#include <string>
#include <utility>
#include <vector>

#include "AutoDrilling/AutoDrillingEvents.h"
#include "AutoDrillingStates.h"
#include "DrillControl/DrillFeedControlEvents.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "Tools/StateNamed.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/InitialTransition.h"

namespace rb::autoDrilling {

namespace {

using rb::drillControl::drillFeedControl::EvDFCBitforceActive;
using rb::drillControl::drillFeedControl::EvDrillLengthSensorError;

// The target is fixed when the transition is made, so the target state has to exist already; build
// therefore creates all states before the first transition.
template <class Ev>
void addTransition(AutoDrillingFsm& fsm, AutoDrillingStateBase* source, zel::fsm::IState* target, const char* name)
{
    source->addTransition(fsm.addElement(new zel::fsm::ExternalTransition<Ev>(ZelString(name), target, &fsm)));
}

// The stop position reached while the sequence feeds. The automatic
// shutdown, when switched on, takes over the hole's end: the sequence then
// finishes at once and commands nothing more (withShutDown true); without it
// the sequence ends orderly itself (withShutDown false).
class StopPositionTransition : public zel::fsm::ExternalTransition<rb::drillfsm::EvDrillStopPosReached, 1> {
public:
    // Two of these are made for each source state, differing only in withShutDown. The names
    // differ with it, which tells the pair apart in the machine.
    StopPositionTransition(const std::string& name, zel::fsm::IState* target, zel::fsm::IFsm* fsm,
                           const AutoDrillingFsmData* data, bool withShutDown)
        : ExternalTransition(ZelString(withShutDown ? "AutoShutDownActive" : "AutoShutDownInactive"),
                             ZelString(name.c_str()), target, fsm),
          m_pData(data), m_withShutDown(withShutDown)
    {
    }
    bool operator()(const rb::drillfsm::EvDrillStopPosReached&) override
    {
        // Compared when the event arrives, so switching the shutdown during a sequence still
        // counts. For either setting exactly one transition of the pair accepts the event.
        return m_pData->isAutoShutDownActive() == m_withShutDown;
    }

private:
    const AutoDrillingFsmData* m_pData;
    bool m_withShutDown;
};

// Adds a reaction that stays within the state, unlike addTransition. The action is returned for a
// caller that has to hand it on, as with the net force reset.
template <class Action>
Action* addAction(AutoDrillingFsm& fsm, AutoDrillingStateBase* state, AutoDrillingFsmData* data)
{
    Action* action = fsm.addElement(new Action(data));
    state->addTransition(action);
    return action;
}

// A step of the sequence: its action, and on to the next state once the
// action is done.
template <class Action>
Action* addStep(AutoDrillingFsm& fsm, AutoDrillingStateBase* step, zel::fsm::IState* next, const char* name,
                AutoDrillingFsmData* data)
{
    // The action and this transition meet only through EvDone: the action dispatches it, or the
    // state's entry does when the step is to be passed, as in SFastTraverse.
    addTransition<EvDone>(fsm, step, next, name);
    return addAction<Action>(fsm, step, data);
}

} // namespace

AutoDrillingFsm::AutoDrillingFsm() : Fsm(ZelString("AutoDrillingFsm"), 200) {}

AutoDrillingFsm::~AutoDrillingFsm() = default;

// Searches m_states, so it finds nothing before build has run.
zel::fsm::IState* AutoDrillingFsm::stateNamed(const char* name) const
{
    return ruDedu::tools::stateNamed(m_states, name);
}

// The order matters: states, nesting and initial transitions, then the other transitions, and
// initialize at the very end. The data object is used by every state and must outlive the
// machine's use of it.
void AutoDrillingFsm::build(AutoDrillingFsmData* fsmData)
{
    m_pFsmData = fsmData;
    AutoDrillingFsmData* d = m_pFsmData;
    AutoDrillingFsm& f = *this;

    auto* pTop = addElement(new STop(d));
    auto* pInactivated = addElement(new SAutoInactivated(d));
    auto* pActivated = addElement(new SAutoActivated(d));
    auto* pIdle = addElement(new SIdle(d));
    auto* pCheck = addElement(new SCheckStartConditions(d));
    auto* pActive = addElement(new SDrillingActive(d));
    auto* pStartRotation = addElement(new SStartRotation(d));
    auto* pNetForceReset = addElement(new SNetForceReset(d));
    auto* pWaitForRotation = addElement(new SWaitForRotation(d));
    auto* pFastTraverse = addElement(new SFastTraverse(d));
    auto* pStartFeed = addElement(new SStartFeed(d));
    auto* pWaitBefore = addElement(new SWaitBeforeStartNetForceReset(d));
    auto* pStartReset = addElement(new SStartNetForceReset(d));
    auto* pWaitForReset = addElement(new SWaitForNetForceReset(d));
    auto* pDelay = addElement(new SDelay(d));
    auto* pWaitForRock = addElement(new SWaitForRockContact(d));
    auto* pIncreaseRpm = addElement(new SIncreaseRpmToDrillSpeed(d));
    auto* pRampUpFeed = addElement(new SRampUpFeedAboveVoidDetection(d));
    auto* pRegulated = addElement(new SDrillWithRegulatorsAtNormalSettings(d));
    auto* pDecreaseRpm = addElement(new SDecreaseRpmToStartDrillingSpeed(d));
    auto* pStopFeed = addElement(new SStopFeed(d));
    auto* pStartBackOff = addElement(new SStartBackOffFromRock(d));
    auto* pBackOff = addElement(new SBackOffAndRampDownRotation(d));
    auto* pStopDrilling = addElement(new SStopDrilling(d));
    auto* pFinishedOk = addElement(new SDrillFinishedOk(d));
    auto* pRampDownFailed = addElement(new SRampDownRotationAtFailed(d));
    auto* pStopFailed = addElement(new SStopDrillingAtFailed(d));
    auto* pFailed = addElement(new SDrillFailed(d));
    // The list that stateNamed searches. A new state must be entered here too, or it works in the
    // machine but cannot be found by name.
    m_states = {pTop,          pInactivated,    pActivated,       pIdle,         pCheck,        pActive,
                pStartRotation, pNetForceReset, pWaitForRotation, pFastTraverse, pStartFeed,    pWaitBefore,
                pStartReset,   pWaitForReset,   pDelay,           pWaitForRock,  pIncreaseRpm,  pRampUpFeed,
                pRegulated,    pDecreaseRpm,    pStopFeed,        pStartBackOff, pBackOff,      pStopDrilling,
                pFinishedOk,   pRampDownFailed, pStopFailed,      pFailed};

    pTop->addSubState(pInactivated);
    pTop->addSubState(pActivated);
    // The machine starts inactivated, and only EvAutoMode leads from there to the activated part.
    pTop->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(pInactivated, this)));

    addTransition<EvAutoMode>(f, pInactivated, pActivated, "Inactivated -> Activated (EvAutoMode)");
    addTransition<EvExecute>(f, pInactivated, pInactivated, "Inactivated -> Inactivated (EvExecute)");
    // Applies where no inner state takes EvQuit itself. SCheckStartConditions has no such
    // transition, so a refused start falls back to SAutoInactivated, while SDrillingActive leads
    // its own EvQuit to the failure end.
    addTransition<EvQuit>(f, pActivated, pInactivated, "pSAutoActivated -> pSAutoInactivated (EvQuit)");
    addAction<SAutoActivatedAction>(f, pActivated, d);
    for (zel::fsm::IState* sub : std::vector<zel::fsm::IState*>{pIdle, pCheck, pActive}) {
        pActivated->addSubState(sub);
    }
    // Membership here decides what a quit does: a state under SDrillingActive gets the transitions
    // to SRampDownRotationAtFailed without having its own. A new step left out of this list would
    // not be stopped by them.
    for (zel::fsm::IState* sub : std::vector<zel::fsm::IState*>{
             pStartRotation, pWaitForRotation, pFastTraverse, pStartFeed, pNetForceReset, pWaitForRock, pIncreaseRpm,
             pRampUpFeed, pRegulated, pDecreaseRpm, pStopFeed, pStartBackOff, pBackOff, pStopDrilling, pFinishedOk,
             pRampDownFailed, pStopFailed, pFailed}) {
        pActive->addSubState(sub);
    }
    // These four share the exit of SNetForceReset, which cancels the reset time-out whichever of
    // them is left.
    for (zel::fsm::IState* sub : std::vector<zel::fsm::IState*>{pWaitBefore, pStartReset, pWaitForReset, pDelay}) {
        pNetForceReset->addSubState(sub);
    }
    pNetForceReset->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(pWaitBefore, this)));
    pActivated->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(pIdle, this)));

    // The common way out of all steps, also of the orderly end: when SStopDrilling finds the drill
    // still running, its EvQuit arrives here.
    addTransition<EvQuit>(f, pActive, pRampDownFailed, "pSDrillingActive -> RampDownRotationAtFailed (EvQuit)");
    addTransition<EvDrillLengthSensorError>(
        f, pActive, pRampDownFailed, "pSDrillingActive -> RampDownRotationAtFailed (EvDrillLengthSensorError)");
    addTransition<rb::EvQuitAutoSequence>(f, pActive, pRampDownFailed,
                                          "pSDrillingActive -> RampDownRotationAtFailed (EvQuitAutoSequence)");
    addAction<SStartRotationAction>(f, pActive, d);

    // Idle needs no failure end, as no sequence is running; a quit just inactivates the automatic
    // drilling.
    addTransition<EvQuit>(f, pIdle, pInactivated, "Idle -> Inactivated (EvQuit)");
    addTransition<EvExecute>(f, pIdle, pIdle, "Idle -> Idle (EvExecute)");
    addTransition<rb::EvStartAutoDrilling>(f, pIdle, pCheck, "Idle -> CheckStartConditions (EvStartSeq)");

    // The start check chooses between two entries. A new hole goes through all the approach steps;
    // a continued one goes straight to regulated drilling, without rotation start, traverse or net
    // force reset.
    addTransition<EvNewDrill>(f, pCheck, pStartRotation, "CheckStartConditions -> StartRotation (EvNewDrill)");
    addTransition<EvContinueDrill>(f, pCheck, pRegulated,
                                   "CheckStartConditions -> DrillWithRegulatorsAtNormalSettings (EvContinueDrill)");

    // The rotation is awaited within this step: the action ends it at half the start speed, and
    // the fast traverse comes next.
    addStep<SStartRotationAction>(f, pStartRotation, pFastTraverse, "StartRotation -> WaitForRotation (EvDone)", d);

    // Bit force during the reset means that the bit touches rock before the zero point is set, so
    // it is a failure here. The same event is the wanted result in SWaitForRockContact.
    addTransition<EvDFCBitforceActive>(f, pNetForceReset, pRampDownFailed,
                                       "pSNetForceReset -> pSRampDownRotationAtFailed (EvDFCBitforceActive)");

    addStep<SFastTraverseAction>(f, pFastTraverse, pStartFeed, "pSFastTraverse -> pSStartFeed (EvDone)", d);

    // Leads directly to the first inner state of the reset; SNetForceReset is entered around it.
    addStep<SStartFeedAction>(f, pStartFeed, pWaitBefore, "StartFeed -> Wait (EvDone)", d);

    addStep<SWaitAction>(f, pWaitBefore, pStartReset, "Wait -> StartNetForceReset (EvDone)", d);

    // The state needs its own action because its entry presets the filter through it. Without this
    // call it would have no action to preset.
    pStartReset->setResetAction(addStep<SStartNetForceResetAction>(
        f, pStartReset, pWaitForReset, "StartNetForceReset -> WaitForNetForceReset (EvDone)", d));
    // The time-out is taken in this state and in SWaitForNetForceReset. The wait before them has
    // not scheduled it yet, and in SDelay the reset has already succeeded.
    addAction<SStartNetForceResetTimeoutAction>(f, pStartReset, d);

    // Not idle: entering the state again runs its force and penetration rate checks once per
    // cycle.
    addTransition<EvExecute>(f, pWaitForReset, pWaitForReset,
                             "WaitForNetForceReset -> WaitForNetForceReset (EvExecute)");
    // The reset is carried out by the main drill machine, so the step ends on that machine's event
    // and not on EvDone.
    addTransition<rb::drillfsm::EvNetForceResetDone>(f, pWaitForReset, pDelay,
                                                     "WaitForNetForceReset -> Delay (EvNetForceResetDone)");
    addAction<SWaitForNetForceResetTimeoutAction>(f, pWaitForReset, d);

    addStep<SDelayAction>(f, pDelay, pWaitForRock, "Delay -> WaitForRockContact (rb::EvDone)", d);

    // Start of the contact loop: rock found leads to the higher speed, rock lost leads through
    // SDecreaseRpmToStartDrillingSpeed back to here. The loop can run any number of times in one
    // hole.
    addTransition<EvDFCBitforceActive>(f, pWaitForRock, pIncreaseRpm,
                                       "WaitForRockContact -> IncreaseRpmToDrillSpeed (EvDFCBitforceActive)");
    addAction<SWaitForRockContactAction>(f, pWaitForRock, d);

    addTransition<EvNoRockContact>(f, pIncreaseRpm, pDecreaseRpm,
                                   "SIncreaseRpmToDrillSpeed -> DecreaseRpmToStartDrillingSpeed (EvNoRockContact)");
    addStep<SIncreaseRpmToDrillSpeedAction>(f, pIncreaseRpm, pRampUpFeed,
                                            "SIncreaseRpmToDrillSpeed -> pSRampUpFeedAboveVoidDetection (EvDone)", d);

    addStep<SRampUpFeedAboveVoidDetectionAction>(f, pRampUpFeed, pRegulated,
                                                 "RampUpFeed -> DrillWithRegulatorsAtNormalSettings (EvDone)", d);

    addTransition<EvNoRockContact>(
        f, pRegulated, pDecreaseRpm,
        "DrillWithRegulatorAtNormalSetting -> DecreaseRpmToStartDrillingSpeed (EvNoRockContact)");
    // No EvDone leads out of regulated drilling. It lasts until contact is lost, the stop position
    // is reached or the sequence is quit.
    addAction<SDrillWithRegulatorsAtNormalSettingsAction>(f, pRegulated, d);

    addStep<SDecreaseRpmToStartDrillingSpeedAction>(
        f, pDecreaseRpm, pWaitForRock, "SDecreaseRpmToStartDrillingSpeed -> WaitForRockContact (EvDone)", d);

    // The orderly end. SStopFeed is entered only through the stop position transitions added
    // below, and a failed check in any of its steps changes over to the failure end.
    addStep<SStopFeedAction>(f, pStopFeed, pStartBackOff, "StopFeed -> StartBackOffFromRock (EvDone)", d);
    addStep<SStartBackOffFromRockAction>(f, pStartBackOff, pBackOff,
                                         "StartBackOffFromRock -> BackOffAndRampDownRotation (EvDone)", d);
    addStep<SBackOffAndRampDownRotationAction>(f, pBackOff, pStopDrilling,
                                               "BackOffAndRampDown -> StopDrilling (EvDone)", d);
    addStep<SStopDrillingAction>(f, pStopDrilling, pFinishedOk, "StopDrilling -> DrillFinishedOk (EvDone)", d);

    // Taken here instead of by SDrillingActive: the sequence commands nothing more at this point,
    // so a late quit is reported as a failure without another ramp down and stop.
    addTransition<EvQuit>(f, pFinishedOk, pFailed, "DrillFinishedOk -> DrillFailed (EvQuit)");
    addTransition<rb::EvQuitAutoSequence>(f, pFinishedOk, pFailed,
                                          "DrillFinishedOk -> DrillFailed (EvQuitAutoSequence)");
    addTransition<EvDone>(f, pFinishedOk, pIdle, "DrillFinishedOk -> Idle (EvDone)");

    // The failure end runs on time-outs, so it reaches SDrillFailed even when the drill does not
    // answer.
    addStep<SRampDownRotationAtFailedAction>(f, pRampDownFailed, pStopFailed,
                                             "RampDownRotationAtFailed -> StopDrillingAtFailed (EvDone)", d);
    addStep<SStopDrillingAtFailedAction>(f, pStopFailed, pFailed, "StopDrillingAtFailed -> DrillFailed (EvDone)", d);

    // All three events lead to SIdle. Without the two quits SDrillingActive would take them and
    // start the failure end again.
    addTransition<EvQuit>(f, pFailed, pIdle, "DrillFailed -> Idle (EvQuit)");
    addTransition<rb::EvQuitAutoSequence>(f, pFailed, pIdle, "DrillFailed -> Idle (EvQuitAutoSequence)");
    addTransition<EvDone>(f, pFailed, pIdle, "DrillFailed -> Idle (EvDone)");

    // The hole's end: the main drill machine announces the stop position in every cycle it feeds there. While
    // the sequence feeds towards the rock, from the feed start to regulated drilling, it ends there: orderly,
    // or at once when the automatic shutdown takes over. The end states take no further announcement.
    const std::vector<std::pair<AutoDrillingStateBase*, const char*>> feeding{
        {pStartFeed, "StartFeed"},
        {pNetForceReset, "pSNetForceReset"},
        {pWaitForRock, "WaitForRockContact"},
        {pIncreaseRpm, "SIncreaseRpmToDrillSpeed"},
        {pRampUpFeed, "RampUpFeed"},
        {pRegulated, "DrillWithRegulatorAtNormalSetting"},
        {pDecreaseRpm, "SDecreaseRpmToStartDrillingSpeed"}};
    // Seven sources get two transitions each. The one on SNetForceReset serves its four inner
    // states as well. SStartRotation and SFastTraverse are not in the list, as the feed has not
    // been started there.
    for (const auto& source : feeding) {
        const std::string from = std::string(source.second) + " -> ";
        source.first->addTransition(addElement(new StopPositionTransition(
            from + "StopFeed (EvDrillStopPosReached)", pStopFeed, this, d, false)));
        source.first->addTransition(addElement(new StopPositionTransition(
            from + "DrillFinishedOk (EvDrillStopPosReached)", pFinishedOk, this, d, true)));
    }

    // Last, because initialize needs the finished tree and its initial transitions. Afterwards the
    // machine can take events.
    setTopState(pTop);
    initialize();
}

} // namespace rb::autoDrilling

// rb::autoDrilling::AutoDrillingFsm: the automatic drilling sequence, built
// over its data object (build) and left in SAutoInactivated.
//
//     STop
//      +- SAutoInactivated        until permitted (EvAutoMode)
//      +- SAutoActivated
//          +- SIdle               EvStartAutoDrilling: SCheckStartConditions
//          +- SCheckStartConditions  EvNewDrill: SStartRotation
//          +- SDrillingActive     EvQuit, EvQuitAutoSequence or a length
//              |                  sensor error: SRampDownRotationAtFailed
//              +- SStartRotation -> SFastTraverse -> SStartFeed
//              +- SNetForceReset (SWaitBeforeStartNetForceReset ->
//              |   SStartNetForceReset -> SWaitForNetForceReset -> SDelay)
//              +- SWaitForRockContact -(EvDFCBitforceActive)->
//              |   SIncreaseRpmToDrillSpeed -> SRampUpFeedAboveVoidDetection
//              |   -> SDrillWithRegulatorsAtNormalSettings; a loss of rock
//              |   contact: SDecreaseRpmToStartDrillingSpeed, back to the wait
//              |   The stop position (EvDrillStopPosReached) in any of
//              |   these from SStartFeed on: the orderly end, or with the
//              |   automatic shutdown switched on SDrillFinishedOk at once
//              +- SStopFeed -> SStartBackOffFromRock ->
//              |   SBackOffAndRampDownRotation -> SStopDrilling ->
//              |   SDrillFinishedOk -> SIdle
//              +- SRampDownRotationAtFailed -> SStopDrillingAtFailed ->
//                  SDrillFailed -> SIdle
//
// Every transition is traced under its name ("Idle -> Idle (EvExecute)").
// Events dispatched while an event is processed are queued behind it; the
// machine's lock serialises the dispatches of all threads.
#ifndef AUTODRILLING_AUTODRILLINGFSM_H
#define AUTODRILLING_AUTODRILLINGFSM_H

#include <vector>

#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/fsm/IState.h"

namespace rb::autoDrilling {

class AutoDrillingFsmData;

class AutoDrillingFsm : public zel::fsm::Fsm<> {
public:
    AutoDrillingFsm();
    ~AutoDrillingFsm() override;

    // Once: keeps the data object, builds the states and transitions and
    // enters SAutoInactivated.
    void build(AutoDrillingFsmData* fsmData);

    // The state of that name ("SIdle", ...); null for another.
    zel::fsm::IState* stateNamed(const char* name) const;

private:
    AutoDrillingFsmData* m_pFsmData = nullptr;
    std::vector<zel::fsm::IState*> m_states;
};

} // namespace rb::autoDrilling

#endif

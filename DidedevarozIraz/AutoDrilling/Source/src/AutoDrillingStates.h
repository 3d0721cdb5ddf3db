// The states and internal transitions of the automatic drilling machine
// (AutoDrillingFsm.h). Each state writes its number to the debug item on
// entry; each action is the per-cycle work of the state that holds it.
#ifndef AUTODRILLING_SRC_AUTODRILLINGSTATES_H
#define AUTODRILLING_SRC_AUTODRILLINGSTATES_H

#include <memory>

#include "AutoDrilling/AutoDrillingFsmData.h"
#include "QuorSystem/AutoEvents.h"
#include "Signal/FirFilter.h"
#include "Tools/SequenceStates.h"
#include "ZelGeneral/fsm/InternalTransition.h"
#include "ZelGeneral/fsm/State.h"

namespace rb::autoDrilling {

using AutoDrillingStateBase = zel::fsm::State<AutoDrillingFsmData>;

using STop = ruDedu::tools::SequenceTop<AutoDrillingFsmData>;

RB_SEQUENCE_STATE(SAutoInactivated, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SAutoActivated, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SIdle, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SCheckStartConditions, AutoDrillingFsmData);
RB_SEQUENCE_STATE_WITH_EXIT(SDrillingActive, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SStartRotation, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SWaitForRotation, AutoDrillingFsmData);
RB_SEQUENCE_STATE_WITH_EXIT(SFastTraverse, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SStartFeed, AutoDrillingFsmData);
RB_SEQUENCE_STATE_WITH_EXIT(SNetForceReset, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SWaitBeforeStartNetForceReset, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SWaitForNetForceReset, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SDelay, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SWaitForRockContact, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SIncreaseRpmToDrillSpeed, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SRampUpFeedAboveVoidDetection, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SDrillWithRegulatorsAtNormalSettings, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SDecreaseRpmToStartDrillingSpeed, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SStopFeed, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SStartBackOffFromRock, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SBackOffAndRampDownRotation, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SStopDrilling, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SDrillFinishedOk, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SRampDownRotationAtFailed, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SStopDrillingAtFailed, AutoDrillingFsmData);
RB_SEQUENCE_STATE(SDrillFailed, AutoDrillingFsmData);

RB_SEQUENCE_ACTION(SAutoActivatedAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SStartRotationAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SFastTraverseAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SStartFeedAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SWaitAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SStartNetForceResetTimeoutAction, EvNetForceResetTimeoutTimerExpired, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SWaitForNetForceResetTimeoutAction, EvNetForceResetTimeoutTimerExpired, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SDelayAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SWaitForRockContactAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SIncreaseRpmToDrillSpeedAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SRampUpFeedAboveVoidDetectionAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SDrillWithRegulatorsAtNormalSettingsAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SDecreaseRpmToStartDrillingSpeedAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SStopFeedAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SStartBackOffFromRockAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SBackOffAndRampDownRotationAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SStopDrillingAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SRampDownRotationAtFailedAction, EvExecute, AutoDrillingFsmData);
RB_SEQUENCE_ACTION(SStopDrillingAtFailedAction, EvExecute, AutoDrillingFsmData);

// Waits for a stable net force (its last value within the tolerance of the
// mean of the last 25 samples, or of the highest net force before rock
// contact where the mean is smaller) and then resets it (command 7).
class SStartNetForceResetAction : public zel::fsm::InternalTransition<EvExecute, 0, AutoDrillingFsmData> {
public:
    explicit SStartNetForceResetAction(AutoDrillingFsmData* data);
    // The mean starts from 25 zeros again.
    void presetFilter() { m_pNetForceFilter->preset(0.0); }

protected:
    void action(const EvExecute& event) override;

private:
    bool isNetForceStable();

    std::shared_ptr<rigc::signal::FirFilter> m_pNetForceFilter;
};

// Schedules the net-force-reset time-out and presets the filter of its
// action (given by the builder).
class SStartNetForceReset : public AutoDrillingStateBase {
public:
    explicit SStartNetForceReset(AutoDrillingFsmData* data) : State(ZelString("SStartNetForceReset"), data) {}
    void setResetAction(SStartNetForceResetAction* action) { m_pResetAction = action; }

protected:
    void onEntry(const zel::events::Event& event) override;

private:
    SStartNetForceResetAction* m_pResetAction = nullptr;
};

} // namespace rb::autoDrilling

#endif

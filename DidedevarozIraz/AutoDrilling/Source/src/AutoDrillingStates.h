// The states and internal transitions of the automatic drilling machine
// (AutoDrillingFsm.h). Each state writes its number to the debug item on
// entry; each action is the per-cycle work of the state that holds it.
#ifndef AUTODRILLING_SRC_AUTODRILLINGSTATES_H
#define AUTODRILLING_SRC_AUTODRILLINGSTATES_H

#include <memory>

#include "AutoDrilling/AutoDrillingFsmData.h"
#include "QuorSystem/AutoEvents.h"
#include "Signal/FirFilter.h"
#include "ZelGeneral/fsm/InternalTransition.h"
#include "ZelGeneral/fsm/State.h"

namespace rb::autoDrilling {

using AutoDrillingStateBase = zel::fsm::State<AutoDrillingFsmData>;

#define RB_AUTODRILLING_STATE(Name)                                                                       \
    class Name : public AutoDrillingStateBase {                                                           \
    public:                                                                                               \
        explicit Name(AutoDrillingFsmData* data) : State(ZelString(#Name), data) {}                       \
                                                                                                          \
    protected:                                                                                            \
        void onEntry(const zel::events::Event& event) override;                                           \
    }

#define RB_AUTODRILLING_STATE_WITH_EXIT(Name)                                                             \
    class Name : public AutoDrillingStateBase {                                                           \
    public:                                                                                               \
        explicit Name(AutoDrillingFsmData* data) : State(ZelString(#Name), data) {}                       \
                                                                                                          \
    protected:                                                                                            \
        void onEntry(const zel::events::Event& event) override;                                           \
        void onExit(const zel::events::Event& event) override;                                            \
    }

class STop : public AutoDrillingStateBase {
public:
    explicit STop(AutoDrillingFsmData* data) : State(ZelString("STop"), data) {}
};

RB_AUTODRILLING_STATE(SAutoInactivated);
RB_AUTODRILLING_STATE(SAutoActivated);
RB_AUTODRILLING_STATE(SIdle);
RB_AUTODRILLING_STATE(SCheckStartConditions);
RB_AUTODRILLING_STATE_WITH_EXIT(SDrillingActive);
RB_AUTODRILLING_STATE(SStartRotation);
RB_AUTODRILLING_STATE(SWaitForRotation);
RB_AUTODRILLING_STATE_WITH_EXIT(SFastTraverse);
RB_AUTODRILLING_STATE(SStartFeed);
RB_AUTODRILLING_STATE_WITH_EXIT(SNetForceReset);
RB_AUTODRILLING_STATE(SWaitBeforeStartNetForceReset);
RB_AUTODRILLING_STATE(SWaitForNetForceReset);
RB_AUTODRILLING_STATE(SDelay);
RB_AUTODRILLING_STATE(SWaitForRockContact);
RB_AUTODRILLING_STATE(SIncreaseRpmToDrillSpeed);
RB_AUTODRILLING_STATE(SRampUpFeedAboveVoidDetection);
RB_AUTODRILLING_STATE(SDrillWithRegulatorsAtNormalSettings);
RB_AUTODRILLING_STATE(SDecreaseRpmToStartDrillingSpeed);
RB_AUTODRILLING_STATE(SStopFeed);
RB_AUTODRILLING_STATE(SStartBackOffFromRock);
RB_AUTODRILLING_STATE(SBackOffAndRampDownRotation);
RB_AUTODRILLING_STATE(SStopDrilling);
RB_AUTODRILLING_STATE(SDrillFinishedOk);
RB_AUTODRILLING_STATE(SRampDownRotationAtFailed);
RB_AUTODRILLING_STATE(SStopDrillingAtFailed);
RB_AUTODRILLING_STATE(SDrillFailed);

#undef RB_AUTODRILLING_STATE
#undef RB_AUTODRILLING_STATE_WITH_EXIT

#define RB_AUTODRILLING_ACTION(Name, Ev)                                                                  \
    class Name : public zel::fsm::InternalTransition<Ev, 0, AutoDrillingFsmData> {                        \
    public:                                                                                               \
        explicit Name(AutoDrillingFsmData* data) : InternalTransition(ZelString(#Name), data) {}          \
                                                                                                          \
    protected:                                                                                            \
        void action(const Ev& event) override;                                                            \
    }

RB_AUTODRILLING_ACTION(SAutoActivatedAction, EvExecute);
RB_AUTODRILLING_ACTION(SStartRotationAction, EvExecute);
RB_AUTODRILLING_ACTION(SFastTraverseAction, EvExecute);
RB_AUTODRILLING_ACTION(SStartFeedAction, EvExecute);
RB_AUTODRILLING_ACTION(SWaitAction, EvExecute);
RB_AUTODRILLING_ACTION(SStartNetForceResetTimeoutAction, EvNetForceResetTimeoutTimerExpired);
RB_AUTODRILLING_ACTION(SWaitForNetForceResetTimeoutAction, EvNetForceResetTimeoutTimerExpired);
RB_AUTODRILLING_ACTION(SDelayAction, EvExecute);
RB_AUTODRILLING_ACTION(SWaitForRockContactAction, EvExecute);
RB_AUTODRILLING_ACTION(SIncreaseRpmToDrillSpeedAction, EvExecute);
RB_AUTODRILLING_ACTION(SRampUpFeedAboveVoidDetectionAction, EvExecute);
RB_AUTODRILLING_ACTION(SDrillWithRegulatorsAtNormalSettingsAction, EvExecute);
RB_AUTODRILLING_ACTION(SDecreaseRpmToStartDrillingSpeedAction, EvExecute);
RB_AUTODRILLING_ACTION(SStopFeedAction, EvExecute);
RB_AUTODRILLING_ACTION(SStartBackOffFromRockAction, EvExecute);
RB_AUTODRILLING_ACTION(SBackOffAndRampDownRotationAction, EvExecute);
RB_AUTODRILLING_ACTION(SStopDrillingAction, EvExecute);
RB_AUTODRILLING_ACTION(SRampDownRotationAtFailedAction, EvExecute);
RB_AUTODRILLING_ACTION(SStopDrillingAtFailedAction, EvExecute);

#undef RB_AUTODRILLING_ACTION

// Waits for a stable net force (its last value within the tolerance of the
// mean of the last 25 samples) and then resets it (command 7).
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

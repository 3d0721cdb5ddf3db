// What the drilling and jog states share: publishing a shared event,
// setting the idle state's wait for release, the position limits (without
// limits every software limit counts as reached, so nothing moves) and the
// delayed starts of the feed and the rotation.
#ifndef MAINDRILLFSM_SRC_DRILLSTATESUPPORT_H
#define MAINDRILLFSM_SRC_DRILLSTATESUPPORT_H

#include <boost/intrusive_ptr.hpp>

#include "DrillControl/PositionKalderMachine.h"
#include "MainDrillFSM/DrillCommands.h"
#include "MainDrillFSM/DrillIdleStates.h"
#include "MainDrillFSM/DrillInput.h"
#include "MainDrillFSM/ManAutDrillFSM.h"
#include "ZelGeneral/activecxt/IEventService.h"

namespace drillstates {

constexpr int kNoCommand = rb::drillfsm::DrillCmd_None;

template <class Ev>
void publish(ManAutDrillFSM* fsm)
{
    fsm->getEventService()->dispatch(boost::intrusive_ptr<zel::events::Event>(Ev::prototype()));
}

// The idle state then ignores commands until the lever has been neutral.
inline void releaseWait(ManAutDrillFSM* fsm)
{
    if (auto* idle = dynamic_cast<DStateDrillIdlePumpOn*>(fsm->getStates().stateDrillIdlePumpOn)) {
        idle->setWaitForRelease(true);
    }
}

inline int command(ManAutDrillFSM* fsm)
{
    return fsm->getDrillInputManager()->getCommand();
}

inline void take(ManAutDrillFSM* fsm)
{
    fsm->getDrillInputManager()->takeCommand();
}

inline bool isStopPositionReached(ManAutDrillFSM* fsm)
{
    rb::drillControl::IPosition* limits = fsm->getPositionLimits();
    return limits != nullptr && limits->isAtAutoStopLimit();
}

inline bool isSWLimitDownReached(ManAutDrillFSM* fsm)
{
    rb::drillControl::IPosition* limits = fsm->getPositionLimits();
    return limits == nullptr || limits->isAtLowerSwLimit();
}

inline bool isSWLimitUpReached(ManAutDrillFSM* fsm)
{
    rb::drillControl::IPosition* limits = fsm->getPositionLimits();
    return limits == nullptr || limits->isAtUpperSwLimit();
}

inline bool isTransportAngleLimitDown(ManAutDrillFSM* fsm)
{
    rb::drillControl::IPosition* limits = fsm->getPositionLimits();
    return limits != nullptr && limits->isTiltBelowDrillingAngle();
}

// A start that waits out a delay once its check has passed: at step 0 the
// check starts the delay (the waiting step) or refuses the start (the
// refused step). isStartDelayOver is true once the waiting step's delay
// is over; the caller then checks again before it starts.
struct DelayedStart {
    int waitingStep;
    int refusedStep;
    int delayMs;
};

constexpr DelayedStart kForwardFeedStart{1, 3, 300};
constexpr DelayedStart kBackwardFeedStart{2, 3, 300};
constexpr DelayedStart kRotationStart{4, 5, 1000};

template <class Check>
bool isStartDelayOver(ManAutDrillFSM* fsm, int& step, const DelayedStart& start, Check check)
{
    if (step == 0) {
        if (check()) {
            step = start.waitingStep;
            fsm->startBackOffTimer(start.delayMs);
        } else {
            step = start.refusedStep;
        }
        return false;
    }
    return step == start.waitingStep && fsm->isBackOffTimerExpired();
}

} // namespace drillstates

#endif

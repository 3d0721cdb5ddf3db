// What the drilling and jog states share: publishing a shared event,
// setting the idle state's wait for release and the position limits
// (without limits every software limit counts as reached, so nothing
// moves).
#ifndef MAINDRILLFSM_SRC_DRILLSTATESUPPORT_H
#define MAINDRILLFSM_SRC_DRILLSTATESUPPORT_H

#include <boost/intrusive_ptr.hpp>

#include "DrillControl/PositionKalderMachine.h"
#include "MainDrillFSM/DrillIdleStates.h"
#include "MainDrillFSM/DrillInput.h"
#include "MainDrillFSM/ManAutDrillFSM.h"
#include "ZelGeneral/activecxt/IEventService.h"

namespace drillstates {

constexpr int kNoCommand = 11;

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

} // namespace drillstates

#endif

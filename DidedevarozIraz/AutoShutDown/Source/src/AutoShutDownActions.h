// The internal transitions of the automatic shutdown machine, one class a
// state and event.
#ifndef AUTOSHUTDOWN_SRC_AUTOSHUTDOWNACTIONS_H
#define AUTOSHUTDOWN_SRC_AUTOSHUTDOWNACTIONS_H

#include "AutoShutDown/AutoShutDownDataObj.h"
#include "AutoShutDown/AutoShutDownEvents.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "ZelGeneral/fsm/InternalTransition.h"

namespace rb::autoShutDown {

#define RB_AUTOSHUTDOWN_ACTION(Name, Ev)                                                                  \
    class Name : public zel::fsm::InternalTransition<Ev, 0, AutoShutDownDataObj> {                        \
    public:                                                                                               \
        explicit Name(AutoShutDownDataObj* data) : InternalTransition(ZelString(#Name), data) {}          \
                                                                                                          \
    protected:                                                                                            \
        void action(const Ev& event) override;                                                            \
    }

RB_AUTOSHUTDOWN_ACTION(SIdleOnExecute, EvExecute);
RB_AUTOSHUTDOWN_ACTION(SIdleOnDrillStopPosReached, rb::drillfsm::EvDrillStopPosReached);
RB_AUTOSHUTDOWN_ACTION(SStopFeedOnExecute, EvExecute);
RB_AUTOSHUTDOWN_ACTION(SExcavateRockOnExecute, EvExecute);
RB_AUTOSHUTDOWN_ACTION(SStartBackOffFromRockOnExecute, EvExecute);
RB_AUTOSHUTDOWN_ACTION(SStartBackOffFromRockOnTimerExpired, EvTimerExpired);
RB_AUTOSHUTDOWN_ACTION(SBackOffFromRockOnExecute, EvExecute);
RB_AUTOSHUTDOWN_ACTION(SBackOffFromRockOnTimeoutTimerExpired, EvTimeoutTimerExpired);
RB_AUTOSHUTDOWN_ACTION(SStopBackOffOnExecute, EvExecute);
RB_AUTOSHUTDOWN_ACTION(SStopBackOffOnTimerExpired, EvTimerExpired);
RB_AUTOSHUTDOWN_ACTION(SAfterFlushOnExecute, EvExecute);
RB_AUTOSHUTDOWN_ACTION(SStopDrillOnExecute, EvExecute);
RB_AUTOSHUTDOWN_ACTION(SWaitOnExecute, EvExecute);
RB_AUTOSHUTDOWN_ACTION(SEndOnExecute, EvExecute);
RB_AUTOSHUTDOWN_ACTION(SEndOnTimerExpired, EvTimerExpired);

#undef RB_AUTOSHUTDOWN_ACTION

} // namespace rb::autoShutDown

#endif

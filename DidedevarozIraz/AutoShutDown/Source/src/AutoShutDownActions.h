// The internal transitions of the automatic shutdown machine, one class a
// state and event.
#ifndef AUTOSHUTDOWN_SRC_AUTOSHUTDOWNACTIONS_H
#define AUTOSHUTDOWN_SRC_AUTOSHUTDOWNACTIONS_H

#include "AutoShutDown/AutoShutDownDataObj.h"
#include "AutoShutDown/AutoShutDownEvents.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "Tools/SequenceStates.h"

namespace rb::autoShutDown {

// Declares a class whose action() is defined in the source file and whose getFsm() yields the data
// object.
RB_SEQUENCE_ACTION(SIdleOnExecute, EvExecute, AutoShutDownDataObj);
// This event comes from the drill machine; AutoShutDownData forwards it only while the shutdown is
// switched on and no sequence runs.
RB_SEQUENCE_ACTION(SIdleOnDrillStopPosReached, rb::drillfsm::EvDrillStopPosReached, AutoShutDownDataObj);
RB_SEQUENCE_ACTION(SStopFeedOnExecute, EvExecute, AutoShutDownDataObj);
RB_SEQUENCE_ACTION(SExcavateRockOnExecute, EvExecute, AutoShutDownDataObj);
RB_SEQUENCE_ACTION(SStartBackOffFromRockOnExecute, EvExecute, AutoShutDownDataObj);
// The step timer is the moment of judgement here: the feed must by then run away from the rock.
RB_SEQUENCE_ACTION(SStartBackOffFromRockOnTimerExpired, EvTimerExpired, AutoShutDownDataObj);
RB_SEQUENCE_ACTION(SBackOffFromRockOnExecute, EvExecute, AutoShutDownDataObj);
// A separate event class from EvTimerExpired, so a step's time limit cannot be mistaken for its
// normal timer.
RB_SEQUENCE_ACTION(SBackOffFromRockOnTimeoutTimerExpired, EvTimeoutTimerExpired, AutoShutDownDataObj);
RB_SEQUENCE_ACTION(SStopBackOffOnExecute, EvExecute, AutoShutDownDataObj);
RB_SEQUENCE_ACTION(SStopBackOffOnTimerExpired, EvTimerExpired, AutoShutDownDataObj);
RB_SEQUENCE_ACTION(SAfterFlushOnExecute, EvExecute, AutoShutDownDataObj);
RB_SEQUENCE_ACTION(SStopDrillOnExecute, EvExecute, AutoShutDownDataObj);
RB_SEQUENCE_ACTION(SWaitOnExecute, EvExecute, AutoShutDownDataObj);
RB_SEQUENCE_ACTION(SEndOnExecute, EvExecute, AutoShutDownDataObj);
// Ends the sequence and makes a new start possible.
RB_SEQUENCE_ACTION(SEndOnTimerExpired, EvTimerExpired, AutoShutDownDataObj);

} // namespace rb::autoShutDown

#endif

// The events of the automatic shutdown machine (namespace
// rb::autoShutDown).
//
//     InternalAutoShutDownFsmEvents (plain event, priority 2, id 0)
//       EvExecute   once per cycle, from AutoShutDownData::execute
//       EvDone      a step finished
//       EvSkip      a step not needed
//       EvQuit      the sequence ends (operator activity, a failed check)
//     EvTimerExpired, EvTimeoutTimerExpired (zel::time::TimeEvent, 2, 0):
//       the step timers and the step time-outs; two unrelated classes.
//
// Every event here exists once (Class::prototype()); cloning it gives that
// instance back. The base clones as a copy.
#ifndef AUTOSHUTDOWN_AUTOSHUTDOWNEVENTS_H
#define AUTOSHUTDOWN_AUTOSHUTDOWNEVENTS_H

#include "QuorSystem/EventFamily.h"

namespace rb::autoShutDown {

RB_PLAIN_EVENT(InternalAutoShutDownFsmEvents);

RB_SHARED_EVENT(EvExecute, InternalAutoShutDownFsmEvents);
RB_SHARED_EVENT(EvDone, InternalAutoShutDownFsmEvents);
RB_SHARED_EVENT(EvSkip, InternalAutoShutDownFsmEvents);
RB_SHARED_EVENT(EvQuit, InternalAutoShutDownFsmEvents);

RB_SHARED_TIME_EVENT(EvTimerExpired);
RB_SHARED_TIME_EVENT(EvTimeoutTimerExpired);

} // namespace rb::autoShutDown

#endif

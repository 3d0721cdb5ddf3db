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

#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/Event.h"

namespace rb::autoShutDown {

class InternalAutoShutDownFsmEvents : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(InternalAutoShutDownFsmEvents, zel::events::Event)
    InternalAutoShutDownFsmEvents() : Event(2, 0) {}
    InternalAutoShutDownFsmEvents(const InternalAutoShutDownFsmEvents& other) = default;
};

#define RB_AUTOSHUTDOWN_EVENT(Name)                                                                       \
    class Name : public InternalAutoShutDownFsmEvents {                                                   \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Name, InternalAutoShutDownFsmEvents)                    \
        Name() = default;                                                                                 \
    }

RB_AUTOSHUTDOWN_EVENT(EvExecute);
RB_AUTOSHUTDOWN_EVENT(EvDone);
RB_AUTOSHUTDOWN_EVENT(EvSkip);
RB_AUTOSHUTDOWN_EVENT(EvQuit);

#undef RB_AUTOSHUTDOWN_EVENT

class EvTimerExpired : public zel::time::TimeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvTimerExpired, zel::time::TimeEvent)
    EvTimerExpired() : TimeEvent(2, 0) {}
};

class EvTimeoutTimerExpired : public zel::time::TimeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvTimeoutTimerExpired, zel::time::TimeEvent)
    EvTimeoutTimerExpired() : TimeEvent(2, 0) {}
};

} // namespace rb::autoShutDown

#endif

// NullEvent: an event without data (priority 2, id 0) that the event
// processor of an active context uses as a placeholder; its one shared
// instance, NullEvent::prototype(), exists before main.
#ifndef ZELGENERAL_EVENT_DETAIL_NULLEVENT_H
#define ZELGENERAL_EVENT_DETAIL_NULLEVENT_H

#include "ZelGeneral/event/Event.h"

namespace zel::events::detail {

class NullEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(NullEvent, Event)

    NullEvent() : Event(kDefaultEventPriority, 0) {}
};

} // namespace zel::events::detail

#endif

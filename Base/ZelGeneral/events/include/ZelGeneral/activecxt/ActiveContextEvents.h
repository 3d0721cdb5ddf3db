// ThisActiveContextStartedEvent: queued on a context's own event service by
// its start; it is the first event the context handles.
#ifndef ZELGENERAL_ACTIVECXT_ACTIVECONTEXTEVENTS_H
#define ZELGENERAL_ACTIVECXT_ACTIVECONTEXTEVENTS_H

#include "ZelGeneral/event/Event.h"

namespace zel::activecxt {

class ThisActiveContextStartedEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ThisActiveContextStartedEvent, zel::events::Event)
public:
    ThisActiveContextStartedEvent() : Event(2, 0) {}
    ThisActiveContextStartedEvent(const ThisActiveContextStartedEvent& other) = default;
};

} // namespace zel::activecxt

#endif

// zel::time::TimeEvent: the base of the events that a timer dispatches when
// it expires; it adds no data. A timer is known by its event object: the
// object scheduled is the one dispatched and the one to cancel.
//
// zel::time::ITimeEventHandler: receives the time events of an active
// context (registered through the context's timer service); true when it
// handled the event.
#ifndef ZELGENERAL_ACTIVECXT_TIMEEVENT_H
#define ZELGENERAL_ACTIVECXT_TIMEEVENT_H

#include <cstdint>

#include "ZelGeneral/event/Event.h"

namespace zel::time {

class TimeEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(TimeEvent, zel::events::Event)
public:
    TimeEvent(std::int32_t priority, std::int32_t id) : Event(priority, id) {}
    TimeEvent(const TimeEvent& other) = default;
};

class ITimeEventHandler {
public:
    virtual ~ITimeEventHandler() = default;
    virtual bool handle(const zel::events::Event& event) = 0;
};

} // namespace zel::time

#endif

// The events of an event sender's state machine, local to the process:
//   EvPurge                drop the queued events whose time has run out
//   EvTimeout              the current connection attempt timed out
//   EvConnectionSucceeded  the remote event registry has been reached
#ifndef QUORNET_EVENT_DETAIL_EVENTSENDERFSMEVENTS_H
#define QUORNET_EVENT_DETAIL_EVENTSENDERFSMEVENTS_H

#include "ZelGeneral/event/Event.h"

namespace zel::events::detail {

class EventSenderFsmEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EventSenderFsmEvent, Event)
public:
    EventSenderFsmEvent() : Event(2, 0) {}
    EventSenderFsmEvent(const EventSenderFsmEvent& other) = default;
};

class EvPurge : public EventSenderFsmEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvPurge, EventSenderFsmEvent)
public:
    EvPurge() = default;
    EvPurge(const EvPurge& other) = default;
};

class EvTimeout : public EventSenderFsmEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvTimeout, EventSenderFsmEvent)
public:
    EvTimeout() = default;
    EvTimeout(const EvTimeout& other) = default;
};

class EvConnectionSucceeded : public EventSenderFsmEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvConnectionSucceeded, EventSenderFsmEvent)
public:
    EvConnectionSucceeded() = default;
    EvConnectionSucceeded(const EvConnectionSucceeded& other) = default;
};

} // namespace zel::events::detail

#endif

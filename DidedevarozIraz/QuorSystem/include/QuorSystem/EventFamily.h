// The events of the drill functions that carry no data, each kind written
// the one way:
//
//     RB_PLAIN_EVENT(Name);           a plain event (priority 2, id 0) that
//                                     clones as a copy: a family's base, or
//                                     an event of its own
//     RB_SHARED_EVENT(Name, Family);  a member without data: it exists once
//                                     (Name::prototype()) and cloning it
//                                     gives that instance back
//     RB_PLAIN_TIME_EVENT(Name);      a timer's expiry event (priority 2,
//                                     id 0) that clones as a copy
//     RB_SHARED_TIME_EVENT(Name);     a timer's expiry event, shared as the
//                                     members are
//
// Each stands where a class definition may stand and needs the semicolon
// after it. Members that carry data are written out as classes of their
// own, derived from the family.
#ifndef QUORSYSTEM_EVENTFAMILY_H
#define QUORSYSTEM_EVENTFAMILY_H

#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/Event.h"

#define RB_PLAIN_EVENT(Name)                                                                                           \
    class Name : public ::zel::events::Event {                                                                         \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN(Name, ::zel::events::Event)                                                 \
        Name() : Event(2, 0) {}                                                                                        \
        Name(const Name& other) = default;                                                                             \
    }

#define RB_SHARED_EVENT(Name, Family)                                                                                  \
    class Name : public Family {                                                                                       \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Name, Family)                                                        \
        Name() = default;                                                                                              \
    }

#define RB_PLAIN_TIME_EVENT(Name)                                                                                      \
    class Name : public ::zel::time::TimeEvent {                                                                       \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN(Name, ::zel::time::TimeEvent)                                               \
        Name() : TimeEvent(2, 0) {}                                                                                    \
        Name(const Name& other) = default;                                                                             \
    }

#define RB_SHARED_TIME_EVENT(Name)                                                                                     \
    class Name : public ::zel::time::TimeEvent {                                                                       \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Name, ::zel::time::TimeEvent)                                        \
        Name() : TimeEvent(2, 0) {}                                                                                    \
    }

#endif

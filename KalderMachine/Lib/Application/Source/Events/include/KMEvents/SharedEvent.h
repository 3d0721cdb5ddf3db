// KM_SHARED_EVENT(Name, Family): a data-free event of one of the machine's
// event families that exists once. Name::prototype() is the shared
// instance, and cloning it gives that instance again:
//
//     KM_SHARED_EVENT(EvKMModeIdle, KMModeEvents);
//
// KM_SHARED_TIME_EVENT(Name): the same for a data-free timer event, a
// zel::time::TimeEvent of priority 2 and id 0:
//
//     KM_SHARED_TIME_EVENT(EvPumpLowPressureTimeOut);
//
// KM_PLAIN_EVENT(Name): a data-free event of priority 2 and id 0 that is
// made anew each time; cloning one copies it. The root of each of the
// machine's event families is one:
//
//     KM_PLAIN_EVENT(KMModeEvents);
#ifndef KMEVENTS_SHAREDEVENT_H
#define KMEVENTS_SHAREDEVENT_H

#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/SingleInheritanceChain.h"

#define KM_SHARED_EVENT(Name, Family)                                                                     \
    class Name : public Family {                                                                          \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Name, Family)                                           \
        Name() = default;                                                                                 \
    }

#define KM_PLAIN_EVENT(Name)                                                                                           \
    class Name : public zel::events::Event {                                                                           \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN(Name, zel::events::Event)                                                   \
        Name() : Event(2, 0) {}                                                                                        \
        Name(const Name& other) = default;                                                                             \
    }

#define KM_SHARED_TIME_EVENT(Name)                                                                        \
    class Name : public zel::time::TimeEvent {                                                            \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Name, zel::time::TimeEvent)                             \
        Name() : TimeEvent(2, 0) {}                                                                       \
    }

#endif

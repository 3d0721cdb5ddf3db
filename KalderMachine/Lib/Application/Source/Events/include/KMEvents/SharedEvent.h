// KM_SHARED_EVENT(Name, Family): a data-free event of one of the machine's
// event families that exists once. Name::prototype() is the shared
// instance, and cloning it gives that instance again:
//
//     KM_SHARED_EVENT(EvKMModeIdle, KMModeEvents);
#ifndef KMEVENTS_SHAREDEVENT_H
#define KMEVENTS_SHAREDEVENT_H

#include "ZelGeneral/event/SingleInheritanceChain.h"

#define KM_SHARED_EVENT(Name, Family)                                                                     \
    class Name : public Family {                                                                          \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Name, Family)                                           \
        Name() = default;                                                                                 \
    }

#endif

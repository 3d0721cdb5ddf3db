// SingleEventHandler<T>: an IEventHandler for one event class T and its
// descendants; the deriving class implements handle(const T&). handle of
// any other event answers false.
#ifndef ZELGENERAL_EVENT_SINGLEEVENTHANDLER_H
#define ZELGENERAL_EVENT_SINGLEEVENTHANDLER_H

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/Handler.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/SingleInheritanceLookupFilterPolicy.h"

namespace zel::events {

template <class T, class Policy = SingleInheritanceLookupFilterPolicy<const T, const Event>>
class SingleEventHandler : public IEventHandler, public Handler<T> {
public:
    bool handle(const Event& event) override
    {
        const T* typed = Policy::lookup(event);
        if (typed == nullptr) {
            return false;
        }
        static_cast<Handler<T>&>(*this).handle(*typed);
        return true;
    }
};

} // namespace zel::events

#endif

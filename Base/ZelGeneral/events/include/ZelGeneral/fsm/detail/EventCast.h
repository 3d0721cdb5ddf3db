// zel::fsm::detail::eventAs<Ev>: an event seen as the event type a
// transition's action or guard works on. An event of another type throws
// IllegalStateException "Event is not of the transition's event type.";
// the machine itself only hands on events the transition was triggered by.
#ifndef ZELGENERAL_FSM_DETAIL_EVENTCAST_H
#define ZELGENERAL_FSM_DETAIL_EVENTCAST_H

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/SingleInheritanceLookupFilterPolicy.h"

namespace zel::fsm::detail {

[[noreturn]] void throwEventTypeMismatch();

template <class Ev>
const Ev& eventAs(const zel::events::Event& event)
{
    const Ev* typed =
        zel::events::SingleInheritanceLookupFilterPolicy<const Ev, const zel::events::Event>::lookup(event);
    if (typed == nullptr) {
        throwEventTypeMismatch();
    }
    return *typed;
}

} // namespace zel::fsm::detail

#endif

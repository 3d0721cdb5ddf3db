// The stinger control's family of events (namespace kalder::stinger) and
// the operator's auto-stinger button, which the mode key routing publishes
// to it. The family's other events are the stinger control's own
// (Stingers/StingerEvents.h). Every one is data-free and exists once:
// Class::prototype() is the shared instance, and cloning it gives that
// instance again.
//
//     PwmStingerManagerFsmEvents
//       EvStingerAutoButtonPressed
#ifndef KMEVENTS_STINGERBUTTONEVENTS_H
#define KMEVENTS_STINGERBUTTONEVENTS_H

#include "ZelGeneral/event/Event.h"

namespace kalder::stinger {

class PwmStingerManagerFsmEvents : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(PwmStingerManagerFsmEvents, zel::events::Event)
    PwmStingerManagerFsmEvents() : Event(2, 0) {}
    PwmStingerManagerFsmEvents(const PwmStingerManagerFsmEvents& other) = default;
};

class EvStingerAutoButtonPressed : public PwmStingerManagerFsmEvents {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvStingerAutoButtonPressed, PwmStingerManagerFsmEvents)
    EvStingerAutoButtonPressed() = default;
};

} // namespace kalder::stinger

#endif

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

#include "QuorSystem/EventFamily.h"

namespace kalder::stinger {

RB_PLAIN_EVENT(PwmStingerManagerFsmEvents);

RB_SHARED_EVENT(EvStingerAutoButtonPressed, PwmStingerManagerFsmEvents);

} // namespace kalder::stinger

#endif

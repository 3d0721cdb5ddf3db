// The operating-mode events.
//
//     km::KMModeEvents              the announcements, dispatched on the
//       EvKMModeIdle                drill context's event service on entry
//       EvKMModeSetup               into each mode
//       EvKMModeDrilling
//       EvKMModeDieselDrilling
//       EvKMModeDieselSetup         known to handler lists only; never made
//       EvKMModeDieselIdle
//
//     km::allockey::KMAllocKeyFsmEvents   the operating-mode machine's own
//       EvExecute                   one execution tick of the drill context
//       EvTrigModeIdle, EvTrigModeSetup, EvTrigModeDrilling,
//       EvTrigModeDieselDrilling    the mode requests
//
// Every leaf exists once (Class::prototype()); cloning it gives that
// instance again. A handler of KMModeEvents receives every announcement.
#ifndef KMEVENTS_KMMODEEVENTS_H
#define KMEVENTS_KMMODEEVENTS_H

#include "KMEvents/SharedEvent.h"
#include "ZelGeneral/event/Event.h"

namespace km {

class KMModeEvents : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(KMModeEvents, zel::events::Event)
    KMModeEvents() : Event(2, 0) {}
    KMModeEvents(const KMModeEvents& other) = default;
};

KM_SHARED_EVENT(EvKMModeIdle, KMModeEvents);
KM_SHARED_EVENT(EvKMModeSetup, KMModeEvents);
KM_SHARED_EVENT(EvKMModeDrilling, KMModeEvents);
KM_SHARED_EVENT(EvKMModeDieselDrilling, KMModeEvents);
KM_SHARED_EVENT(EvKMModeDieselSetup, KMModeEvents);
KM_SHARED_EVENT(EvKMModeDieselIdle, KMModeEvents);

namespace allockey {

class KMAllocKeyFsmEvents : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(KMAllocKeyFsmEvents, zel::events::Event)
    KMAllocKeyFsmEvents() : Event(2, 0) {}
    KMAllocKeyFsmEvents(const KMAllocKeyFsmEvents& other) = default;
};

KM_SHARED_EVENT(EvExecute, KMAllocKeyFsmEvents);
KM_SHARED_EVENT(EvTrigModeIdle, KMAllocKeyFsmEvents);
KM_SHARED_EVENT(EvTrigModeSetup, KMAllocKeyFsmEvents);
KM_SHARED_EVENT(EvTrigModeDrilling, KMAllocKeyFsmEvents);
KM_SHARED_EVENT(EvTrigModeDieselDrilling, KMAllocKeyFsmEvents);

} // namespace allockey

} // namespace km

#endif

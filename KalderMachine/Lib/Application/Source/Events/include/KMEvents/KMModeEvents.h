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

namespace km {

KM_PLAIN_EVENT(KMModeEvents);

KM_SHARED_EVENT(EvKMModeIdle, KMModeEvents);
KM_SHARED_EVENT(EvKMModeSetup, KMModeEvents);
KM_SHARED_EVENT(EvKMModeDrilling, KMModeEvents);
KM_SHARED_EVENT(EvKMModeDieselDrilling, KMModeEvents);
KM_SHARED_EVENT(EvKMModeDieselSetup, KMModeEvents);
KM_SHARED_EVENT(EvKMModeDieselIdle, KMModeEvents);

namespace allockey {

KM_PLAIN_EVENT(KMAllocKeyFsmEvents);

KM_SHARED_EVENT(EvExecute, KMAllocKeyFsmEvents);
KM_SHARED_EVENT(EvTrigModeIdle, KMAllocKeyFsmEvents);
KM_SHARED_EVENT(EvTrigModeSetup, KMAllocKeyFsmEvents);
KM_SHARED_EVENT(EvTrigModeDrilling, KMAllocKeyFsmEvents);
KM_SHARED_EVENT(EvTrigModeDieselDrilling, KMAllocKeyFsmEvents);

} // namespace allockey

} // namespace km

#endif

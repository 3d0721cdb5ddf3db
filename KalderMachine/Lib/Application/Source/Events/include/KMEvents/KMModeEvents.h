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

#include "QuorSystem/EventFamily.h"

namespace km {

RB_PLAIN_EVENT(KMModeEvents);

RB_SHARED_EVENT(EvKMModeIdle, KMModeEvents);
RB_SHARED_EVENT(EvKMModeSetup, KMModeEvents);
RB_SHARED_EVENT(EvKMModeDrilling, KMModeEvents);
RB_SHARED_EVENT(EvKMModeDieselDrilling, KMModeEvents);
RB_SHARED_EVENT(EvKMModeDieselSetup, KMModeEvents);
RB_SHARED_EVENT(EvKMModeDieselIdle, KMModeEvents);

namespace allockey {

RB_PLAIN_EVENT(KMAllocKeyFsmEvents);

RB_SHARED_EVENT(EvExecute, KMAllocKeyFsmEvents);
RB_SHARED_EVENT(EvTrigModeIdle, KMAllocKeyFsmEvents);
RB_SHARED_EVENT(EvTrigModeSetup, KMAllocKeyFsmEvents);
RB_SHARED_EVENT(EvTrigModeDrilling, KMAllocKeyFsmEvents);
RB_SHARED_EVENT(EvTrigModeDieselDrilling, KMAllocKeyFsmEvents);

} // namespace allockey

} // namespace km

#endif

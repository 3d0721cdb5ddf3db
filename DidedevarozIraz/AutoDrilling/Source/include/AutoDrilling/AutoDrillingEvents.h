// The automatic drilling's events. The machine's own events, the
// net-force-reset timer event and the external automatic events are those
// of QuorSystem/AutoEvents.h; EvContinueDrill joins the machine's own
// events: one transition of the machine names it, and nothing dispatches it.
#ifndef AUTODRILLING_AUTODRILLINGEVENTS_H
#define AUTODRILLING_AUTODRILLINGEVENTS_H

#include "QuorSystem/AutoEvents.h"
#include "QuorSystem/EventFamily.h"

namespace rb::autoDrilling {

RB_SHARED_EVENT(EvContinueDrill, AutoDrillingFsmEvents);

} // namespace rb::autoDrilling

#endif

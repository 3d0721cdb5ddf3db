// The automatic drilling's events. The machine's own events, the
// net-force-reset timer event and the external automatic events are those
// of QuorSystem/AutoEvents.h; EvContinueDrill joins the machine's own
// events: one transition of the machine names it, and nothing dispatches it.
#ifndef AUTODRILLING_AUTODRILLINGEVENTS_H
#define AUTODRILLING_AUTODRILLINGEVENTS_H

#include "QuorSystem/AutoEvents.h"

namespace rb::autoDrilling {

class EvContinueDrill : public AutoDrillingFsmEvents {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvContinueDrill, AutoDrillingFsmEvents)
    EvContinueDrill() = default;
};

} // namespace rb::autoDrilling

#endif

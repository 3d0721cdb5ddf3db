// rb::drillfsm::EvStopDrilling: a request to end the drilling rotation. The
// rotation motor notes it and stops a drilling rotation at its next cycle;
// a rotation started afterwards forgets it. No fields: publishers hand out
// EvStopDrilling::prototype(), and cloning it gives that instance back.
#ifndef MAINDRILLFSM_EVSTOPDRILLING_H
#define MAINDRILLFSM_EVSTOPDRILLING_H

#include "MainDrillFSM/DrillFsmEvents.h"

namespace rb::drillfsm {

class EvStopDrilling : public ExternalDrillEvents {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvStopDrilling, ExternalDrillEvents)
    EvStopDrilling() = default;
};

} // namespace rb::drillfsm

#endif

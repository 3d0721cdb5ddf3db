// rb::drillfsm::EvStopDrilling: a request to end the drilling rotation. The
// rotation motor notes it and stops a drilling rotation at its next cycle;
// a rotation started afterwards forgets it. No fields: publishers hand out
// EvStopDrilling::prototype(), and cloning it gives that instance back.
#ifndef MAINDRILLFSM_EVSTOPDRILLING_H
#define MAINDRILLFSM_EVSTOPDRILLING_H

#include "MainDrillFSM/DrillFsmEvents.h"
#include "QuorSystem/EventFamily.h"

namespace rb::drillfsm {

RB_SHARED_EVENT(EvStopDrilling, ExternalDrillEvents);

} // namespace rb::drillfsm

#endif

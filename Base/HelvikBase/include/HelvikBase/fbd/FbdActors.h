// The FBD set-up step of the simulator's start-up, run once after the FBD
// objects of every net exist (setUpFbdSdoObjects), the "FBD" active
// context (process 10035, priority 40) has been created and its event
// service made the real dispatcher of the FBD dispatcher proxy:
//
//   1. one FBDActor for each unit of fbdSdoUnitsByNet (of fbdModuleType),
//      net by net in the map's order, on the context's event and timer
//      services;
//   2. every upload preparator of fbdUploadPreparatorsByNet subscribed at
//      the context's event service.
//
// The actors live to the end of the program.
#ifndef HELVIKBASE_FBD_FBDACTORS_H
#define HELVIKBASE_FBD_FBDACTORS_H

#include <vector>

#include "HelvikBase/fbd/FBDActor.h"

namespace helvikbase::fbd {

void setUpFbdActors(zel::events::IEventService& eventService, zel::time::ITimerService& timerService);

// The actors made, in order.
const std::vector<FBDActor*>& fbdActors();

} // namespace helvikbase::fbd

#endif

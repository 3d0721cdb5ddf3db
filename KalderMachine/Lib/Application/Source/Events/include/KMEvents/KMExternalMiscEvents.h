// The machine-function events that come from outside the drill functions
// (namespace kalder::misc), each existing once (Class::prototype()):
//
//     KMExternalMiscEvents
//       EvResetQuorIdleTimer    the idle-shutdown pop-up answered "go on"
//       EvShutdownQuorSystem    the pop-up answered otherwise
//       EvRemotePanelAllocationButtonPressed   key 95 pressed
#ifndef KMEVENTS_KMEXTERNALMISCEVENTS_H
#define KMEVENTS_KMEXTERNALMISCEVENTS_H

#include "QuorSystem/EventFamily.h"

namespace kalder::misc {

RB_PLAIN_EVENT(KMExternalMiscEvents);

RB_SHARED_EVENT(EvResetQuorIdleTimer, KMExternalMiscEvents);
RB_SHARED_EVENT(EvShutdownQuorSystem, KMExternalMiscEvents);
RB_SHARED_EVENT(EvRemotePanelAllocationButtonPressed, KMExternalMiscEvents);

} // namespace kalder::misc

#endif

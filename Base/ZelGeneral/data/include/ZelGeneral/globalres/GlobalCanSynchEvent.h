// "GlobalCanSynchEvent": the program's OS-shell event that the I/O cycle
// pulses once per cycle. Made on first use under the singleton mutex and
// never destroyed.
#ifndef ZELGENERAL_GLOBALRES_GLOBALCANSYNCHEVENT_H
#define ZELGENERAL_GLOBALRES_GLOBALCANSYNCHEVENT_H

#include "Hw/os_shell_sync.h"

OSH_Event getGlobalCanSynchEvent();

#endif

// ProcessMailLinks: what the process mail forwarding tasks work with: the
// CAN functions (CanAccess in the program), the unit status (whether the
// receiver's module is alive), the process map, the mail server and the
// clock of their late-frame reports, plus the waits (milliseconds).
// The base start-up hands in the program's objects; the module information
// is the program's (ModuleInfoProvider).
#ifndef ZELGENERAL_CAN_PROCESSMAILLINKS_H
#define ZELGENERAL_CAN_PROCESSMAILLINKS_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/can/UnitStatusClient.h"

class ICanAccess;
class IfaceProcessMap;
class IMailServer;

struct ProcessMailTimeouts {
    // Sender: longest wait for an acknowledge, and the wait beyond which it
    // is reported as late.
    std::uint32_t ackWait = 60000;
    std::int32_t ackLate = 3000;
    // Receiver: longest wait for the next data frame, and the late mark.
    std::uint32_t dataWait = 10000;
    std::int32_t dataLate = 2000;
};

struct ProcessMailLinks {
    ICanAccess& can;
    UnitStatusClient units;
    const IfaceProcessMap& processMap;
    IMailServer& mailServer;
    ProcessMailTimeouts timeouts = ProcessMailTimeouts();
    ZelStopWatch::TickSource ticks = &OSH_getTickCount;
};

#endif

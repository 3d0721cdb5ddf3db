// ProcessMailLinks: what the process mail forwarding tasks work with: the
// CAN functions (CanAccess in the program), the unit status (whether the
// receiver's module is alive), the process map, the mail server and the
// clock of their late-frame reports, plus the waits (milliseconds), and the
// timed wait for a frame that both tasks make.
// The base start-up hands in the program's objects; the module information
// is the program's (ModuleInfoProvider).
#ifndef ZELGENERAL_CAN_PROCESSMAILLINKS_H
#define ZELGENERAL_CAN_PROCESSMAILLINKS_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/can/UnitStatusClient.h"

class CanMail;
class CanMailbox;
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

// The failed checks of a wait for a frame: no frame within the wait is
// "FATAL Error: Timeout" of the source at timeoutLine, a frame later than
// the late mark the time it took at lateLine.
struct ProcessMailWaitReports {
    const char* source;
    std::int32_t timeoutLine;
    std::int32_t lateLine;
};

struct ProcessMailLinks {
    ICanAccess& can;
    UnitStatusClient units;
    const IfaceProcessMap& processMap;
    IMailServer& mailServer;
    ProcessMailTimeouts timeouts = ProcessMailTimeouts();
    ZelStopWatch::TickSource ticks = &OSH_getTickCount;

    static constexpr std::int32_t kNoSender = -1;

    // The next frame of the mailbox within wait, timed on the ticks; false
    // when none came. Reports as above, a late frame is still taken. When
    // none came from a sender (its module number given) that is no longer
    // alive, the sender has ended mid-mail (a module switched off or killed):
    // one line says so in place of the failed check.
    bool receiveFrame(CanMailbox& mailbox, CanMail& frame, std::uint32_t wait, std::int32_t late,
                      const ProcessMailWaitReports& reports, std::int32_t sender = kNoSender) const;
};

#endif

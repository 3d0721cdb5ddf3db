#ifndef ZELBASIC_LOCALCLOCK_H
#define ZELBASIC_LOCALCLOCK_H

#include "ZelBasic/ZelSystemTime.h"

namespace zel::time {

// The source of the current local calendar time for the time-of-day and
// date providers. The OS shell installs its local time at start-up; tests
// give a clock of their own.
class ILocalClock {
public:
    virtual ~ILocalClock();
    // The current local time, all fields set (milliseconds included).
    virtual ZelSystemTime now() = 0;
};

// The process-wide local clock: the installed one, or else the system's
// local time (the standard library's clock and the time-zone rules).
ILocalClock& localClock();
// Installs the process-wide local clock (not owned); null restores the
// system's local time.
void setLocalClock(ILocalClock* clock);

} // namespace zel::time

#endif

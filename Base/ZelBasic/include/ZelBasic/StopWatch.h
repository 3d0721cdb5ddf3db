#ifndef ZELBASIC_STOPWATCH_H
#define ZELBASIC_STOPWATCH_H

#include "ZelBasic/ITimeStampProvider.h"
#include "ZelBasic/StopWatchImpl.h"

#include <cstdint>

namespace zel::time {

// Measures elapsed time and time-outs in microseconds, with the resolution
// of its time-stamp provider (by default the process-wide
// PerformanceCounter); what it does is StopWatchImpl's.
//
//     StopWatch watch(250, 0);   // time-out 250 ms
//     watch.start();
//     ...
//     if (watch.isExpired()) { ... }
class StopWatch : public detail::StopWatchImpl {
public:
    // Over PerformanceCounter::instance, with the given time-out.
    StopWatch(std::uint32_t milliseconds, std::uint16_t microseconds);
    // Over the given provider (not owned; it must outlive the watch).
    StopWatch(ITimeStampProvider& provider, std::uint32_t milliseconds, std::uint16_t microseconds);
};

} // namespace zel::time

#endif

#include "ZelBasic/StopWatch.h"

#include "ZelBasic/PerformanceCounter.h"

namespace zel::time {

StopWatch::StopWatch(std::uint32_t milliseconds, std::uint16_t microseconds)
    : StopWatch(PerformanceCounter::instance(), milliseconds, microseconds)
{
}

StopWatch::StopWatch(ITimeStampProvider& provider, std::uint32_t milliseconds, std::uint16_t microseconds)
    : StopWatchImpl(&provider, milliseconds, microseconds)
{
}

} // namespace zel::time

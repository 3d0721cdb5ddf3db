#include "WaitResult.h"

namespace zel::os {

timespec monotonicDeadline(std::uint32_t milliseconds)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long nanos = now.tv_nsec + static_cast<long>(milliseconds % 1000u) * 1000000L;
    now.tv_sec += static_cast<time_t>(milliseconds / 1000u) + nanos / 1000000000L;
    now.tv_nsec = nanos % 1000000000L;
    return now;
}

} // namespace zel::os

// Outcome of a wait on one of the shell's kernel objects, and the deadline
// helper that every timed wait uses (CLOCK_MONOTONIC).
#ifndef HW_WAITRESULT_H
#define HW_WAITRESULT_H

#include <cstdint>
#include <ctime>

namespace zel::os {

enum class WaitResult { Obtained, TimedOut, Failed };

// The CLOCK_MONOTONIC time the given number of milliseconds from now.
timespec monotonicDeadline(std::uint32_t milliseconds);

} // namespace zel::os

#endif

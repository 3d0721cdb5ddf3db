// Test helper: a bounded wait for a condition, polled every millisecond on
// the OS shell's sleep.
#ifndef HWTEST_BOUNDEDWAIT_H
#define HWTEST_BOUNDEDWAIT_H

#include <cstdint>
#include <functional>

#include "Hw/os_shell_time.h"

namespace hwtest {

// Polls the condition every millisecond for at most the limit; true when it
// held.
inline bool waitFor(const std::function<bool()>& condition, std::uint32_t limitMs = 5000)
{
    for (std::uint32_t waited = 0; waited < limitMs; ++waited) {
        if (condition()) {
            return true;
        }
        OSH_sleep(1);
    }
    return condition();
}

} // namespace hwtest

#endif

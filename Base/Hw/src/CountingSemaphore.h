// The counting semaphore behind the shell's semaphores: a POSIX
// semaphore with a maximum count (a signal that would pass it is refused) and
// timed waits on CLOCK_MONOTONIC.
#ifndef HW_COUNTINGSEMAPHORE_H
#define HW_COUNTINGSEMAPHORE_H

#include <semaphore.h>

#include <atomic>
#include <cstdint>

#include "WaitResult.h"

namespace zel::os {

class CountingSemaphore {
public:
    CountingSemaphore() = default;
    ~CountingSemaphore();
    CountingSemaphore(const CountingSemaphore&) = delete;
    CountingSemaphore& operator=(const CountingSemaphore&) = delete;

    // False for an initial count outside 0..maximum or a failed set-up.
    bool init(std::int32_t initialCount, std::int32_t maximumCount);
    // OSH_INFINITE waits without limit, 0 does not wait.
    WaitResult wait(std::uint32_t milliseconds);
    // False when the count is at its maximum or the post fails.
    bool signal();

private:
    sem_t m_sem{};
    // Units released and not yet taken; never below the semaphore's value,
    // so that it bounds the count from above.
    std::atomic<std::int32_t> m_units{0};
    std::int32_t m_maximum = 0;
    bool m_ready = false;
};

} // namespace zel::os

#endif

// The lock behind the shell's critical sections and mutexes: a recursive
// pthread mutex whose timed lock runs on CLOCK_MONOTONIC.
#ifndef HW_RECURSIVEMUTEX_H
#define HW_RECURSIVEMUTEX_H

#include <pthread.h>

#include <cstdint>

#include "WaitResult.h"

namespace zel::os {

class RecursiveMutex {
public:
    RecursiveMutex() = default;
    ~RecursiveMutex();
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;

    // False when the mutex could not be set up (then nothing may be used).
    bool init();
    bool lock();
    WaitResult lock(std::uint32_t milliseconds);
    bool unlock();

private:
    pthread_mutex_t m_mutex{};
    bool m_ready = false;
};

} // namespace zel::os

#endif

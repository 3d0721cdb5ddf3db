#include "RecursiveMutex.h"

#include <cerrno>

#include "Hw/os_shell_sync.h"

namespace zel::os {

RecursiveMutex::~RecursiveMutex()
{
    if (m_ready) {
        pthread_mutex_destroy(&m_mutex);
    }
}

bool RecursiveMutex::init()
{
    pthread_mutexattr_t attr;
    if (pthread_mutexattr_init(&attr) != 0) {
        return false;
    }
    const bool ok = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE) == 0 &&
                    pthread_mutex_init(&m_mutex, &attr) == 0;
    pthread_mutexattr_destroy(&attr);
    m_ready = ok;
    return ok;
}

bool RecursiveMutex::lock()
{
    return pthread_mutex_lock(&m_mutex) == 0;
}

WaitResult RecursiveMutex::lock(std::uint32_t milliseconds)
{
    if (milliseconds == OSH_INFINITE) {
        return lock() ? WaitResult::Obtained : WaitResult::Failed;
    }
    int rc = 0;
    if (milliseconds == 0) {
        rc = pthread_mutex_trylock(&m_mutex);
    } else {
        const timespec deadline = monotonicDeadline(milliseconds);
        rc = pthread_mutex_clocklock(&m_mutex, CLOCK_MONOTONIC, &deadline);
    }
    if (rc == 0) {
        return WaitResult::Obtained;
    }
    return (rc == ETIMEDOUT || rc == EBUSY) ? WaitResult::TimedOut : WaitResult::Failed;
}

bool RecursiveMutex::unlock()
{
    return pthread_mutex_unlock(&m_mutex) == 0;
}

} // namespace zel::os

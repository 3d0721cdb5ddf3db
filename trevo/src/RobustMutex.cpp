#include "RobustMutex.h"

#include "CpuRelax.h"

#include <cerrno>
#include <ctime>

namespace trevo {

namespace {

constexpr int kSpinTries = 200;
// A waiter sleeps on the mutex in slices of this and tries it again after
// each. A release wakes one sleeper, and only while the mutex marks
// sleepers. When the woken one is killed before it has taken the mutex and
// another process takes it at once, without a wait, no sleeper is marked
// any more: unless the system's clean-up of the dead wakes the next, which
// the slice does not count on, the other sleepers sleep on, the mutex free
// or taken and let go again, until their own limit. A slice bounds that.
constexpr std::chrono::milliseconds kWaitSlice{10};

timespec monotonicAfter(std::chrono::milliseconds span)
{
    timespec at{};
    clock_gettime(CLOCK_MONOTONIC, &at);
    const auto ms = span.count();
    at.tv_sec += static_cast<time_t>(ms / 1000);
    at.tv_nsec += static_cast<long>((ms % 1000) * 1000000);
    if (at.tv_nsec >= 1000000000L) {
        at.tv_sec += 1;
        at.tv_nsec -= 1000000000L;
    }
    return at;
}

bool earlier(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

}  // namespace

bool initRobustMutex(pthread_mutex_t* mutex)
{
    pthread_mutexattr_t attr;
    if (pthread_mutexattr_init(&attr) != 0) {
        return false;
    }
    bool ok = pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED) == 0 &&
              pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST) == 0 &&
              pthread_mutex_init(mutex, &attr) == 0;
    pthread_mutexattr_destroy(&attr);
    return ok;
}

RobustLock::RobustLock(pthread_mutex_t* mutex, std::chrono::milliseconds limit)
    : m_mutex(mutex), m_result(LockResult::Failed)
{
    // Holders keep the mutex for a few copies only: trying again for a moment
    // is cheaper than sleeping and being woken.
    int rc = pthread_mutex_trylock(mutex);
    for (int spin = 0; rc == EBUSY && spin < kSpinTries; ++spin) {
        cpuRelax();
        rc = pthread_mutex_trylock(mutex);
    }
    if (rc == EBUSY) {
        rc = lockBefore(mutex, limit);
    }
    if (rc == 0) {
        m_result = LockResult::Locked;
    } else if (rc == EOWNERDEAD) {
        pthread_mutex_consistent(mutex);
        m_result = LockResult::Recovered;
    }
}

int RobustLock::lockBefore(pthread_mutex_t* mutex, std::chrono::milliseconds limit)
{
    const timespec deadline = monotonicAfter(limit);
    int rc;
    do {
        timespec slice = monotonicAfter(kWaitSlice);
        if (!earlier(slice, deadline)) {
            slice = deadline;
        }
        rc = pthread_mutex_clocklock(mutex, CLOCK_MONOTONIC, &slice);
    } while (rc == EINTR || (rc == ETIMEDOUT && earlier(monotonicAfter(std::chrono::milliseconds(0)), deadline)));
    return rc;
}

RobustLock::~RobustLock()
{
    unlock();
}

bool RobustLock::unlock()
{
    if (m_result == LockResult::Failed) {
        return true;
    }
    m_result = LockResult::Failed;
    return pthread_mutex_unlock(m_mutex) == 0;
}

}  // namespace trevo

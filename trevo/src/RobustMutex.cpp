#include "RobustMutex.h"

#include "CpuRelax.h"

#include <cerrno>
#include <ctime>

namespace trevo {

namespace {

constexpr int kSpinTries = 200;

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
    timespec deadline {};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    auto ms = limit.count();
    deadline.tv_sec += static_cast<time_t>(ms / 1000);
    deadline.tv_nsec += static_cast<long>((ms % 1000) * 1000000);
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    int rc;
    do {
        rc = pthread_mutex_clocklock(mutex, CLOCK_MONOTONIC, &deadline);
    } while (rc == EINTR);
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

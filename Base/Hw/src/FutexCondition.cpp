#include "FutexCondition.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace zel::os {

bool FutexCondition::wait(pthread_mutex_t& mutex, const timespec* deadline)
{
    const std::uint32_t seen = m_sequence.load();
    m_waiters.fetch_add(1);
    pthread_mutex_unlock(&mutex);
    // FUTEX_WAIT_BITSET takes an absolute time on CLOCK_MONOTONIC.
    const long rc =
        ::syscall(SYS_futex, &m_sequence, FUTEX_WAIT_BITSET_PRIVATE, seen, deadline, nullptr, FUTEX_BITSET_MATCH_ANY);
    const bool timedOut = rc != 0 && errno == ETIMEDOUT;
    pthread_mutex_lock(&mutex);
    m_waiters.fetch_sub(1);
    return !timedOut;
}

void FutexCondition::notify(int count)
{
    m_sequence.fetch_add(1);
    if (m_waiters.load() != 0) {
        ::syscall(SYS_futex, &m_sequence, FUTEX_WAKE_PRIVATE, count, nullptr, nullptr, 0);
    }
}

} // namespace zel::os

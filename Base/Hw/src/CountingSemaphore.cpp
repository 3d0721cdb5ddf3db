/*
 * Pairs a POSIX semaphore, which does the blocking, with an atomic unit count that enforces the
 * maximum; init must succeed before wait or signal is used.
 */
#include "CountingSemaphore.h"

#include <cerrno>

#include "Hw/os_shell_sync.h"

namespace zel::os {

CountingSemaphore::~CountingSemaphore()
{
    // Only a semaphore that sem_init has set up may be destroyed.
    if (m_ready) {
        sem_destroy(&m_sem);
    }
}

bool CountingSemaphore::init(std::int32_t initialCount, std::int32_t maximumCount)
{
    if (maximumCount < 1 || initialCount < 0 || initialCount > maximumCount) {
        return false;
    }
    if (sem_init(&m_sem, 0, static_cast<unsigned>(initialCount)) != 0) {
        return false;
    }
    m_units.store(initialCount, std::memory_order_relaxed);
    m_maximum = maximumCount;
    m_ready = true;
    return true;
}

WaitResult CountingSemaphore::wait(std::uint32_t milliseconds)
{
    int rc = 0;
    if (milliseconds == OSH_INFINITE) {
        // A signal handler can interrupt the wait; it is then resumed. The timed wait keeps its
        // absolute deadline, so interruptions do not lengthen it.
        while ((rc = sem_wait(&m_sem)) != 0 && errno == EINTR) {
        }
    } else if (milliseconds == 0) {
        while ((rc = sem_trywait(&m_sem)) != 0 && errno == EINTR) {
        }
    } else {
        const timespec deadline = monotonicDeadline(milliseconds);
        while ((rc = sem_clockwait(&m_sem, CLOCK_MONOTONIC, &deadline)) != 0 && errno == EINTR) {
        }
    }
    if (rc == 0) {
        // Lowered only after the unit is taken, so m_units never falls below the semaphore's
        // value.
        m_units.fetch_sub(1, std::memory_order_relaxed);
        return WaitResult::Obtained;
    }
    return (errno == ETIMEDOUT || errno == EAGAIN) ? WaitResult::TimedOut : WaitResult::Failed;
}

bool CountingSemaphore::signal()
{
    // The unit is reserved before the post: with a maximum of 1 and m_units at 1, the signal is
    // refused. A failed post gives the reservation back.
    std::int32_t units = m_units.load(std::memory_order_relaxed);
    do {
        if (units >= m_maximum) {
            return false;
        }
    } while (!m_units.compare_exchange_weak(units, units + 1, std::memory_order_relaxed));
    if (sem_post(&m_sem) != 0) {
        m_units.fetch_sub(1, std::memory_order_relaxed);
        return false;
    }
    return true;
}

} // namespace zel::os

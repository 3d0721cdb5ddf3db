#include "ManualResetEvent.h"

#include <cerrno>

#include "Hw/os_shell_sync.h"

namespace zel {
namespace os {

ManualResetEvent::~ManualResetEvent()
{
    if (m_ready) {
        pthread_cond_destroy(&m_cond);
        pthread_mutex_destroy(&m_mutex);
    }
}

bool ManualResetEvent::init()
{
    if (pthread_mutex_init(&m_mutex, nullptr) != 0) {
        return false;
    }
    pthread_condattr_t attr;
    bool ok = pthread_condattr_init(&attr) == 0;
    if (ok) {
        ok = pthread_condattr_setclock(&attr, CLOCK_MONOTONIC) == 0 &&
             pthread_cond_init(&m_cond, &attr) == 0;
        pthread_condattr_destroy(&attr);
    }
    if (!ok) {
        pthread_mutex_destroy(&m_mutex);
        return false;
    }
    m_ready = true;
    return true;
}

WaitResult ManualResetEvent::wait(std::uint32_t milliseconds)
{
    if (pthread_mutex_lock(&m_mutex) != 0) {
        return WaitResult::Failed;
    }
    const std::uint64_t generation = m_generation;
    const bool forever = milliseconds == OSH_INFINITE;
    const timespec deadline = (forever || milliseconds == 0) ? timespec{} : monotonicDeadline(milliseconds);
    WaitResult result = WaitResult::Obtained;
    ++m_waiting;
    while (!m_signalled && m_generation == generation) {
        if (milliseconds == 0) {
            result = WaitResult::TimedOut;
            break;
        }
        const int rc = forever ? pthread_cond_wait(&m_cond, &m_mutex)
                               : pthread_cond_timedwait(&m_cond, &m_mutex, &deadline);
        if (rc == ETIMEDOUT) {
            result = (m_signalled || m_generation != generation) ? WaitResult::Obtained
                                                                  : WaitResult::TimedOut;
            break;
        }
        if (rc != 0) {
            result = WaitResult::Failed;
            break;
        }
    }
    --m_waiting;
    pthread_mutex_unlock(&m_mutex);
    return result;
}

std::int32_t ManualResetEvent::waiting()
{
    if (pthread_mutex_lock(&m_mutex) != 0) {
        return 0;
    }
    const std::int32_t count = m_waiting;
    pthread_mutex_unlock(&m_mutex);
    return count;
}

bool ManualResetEvent::set()
{
    if (pthread_mutex_lock(&m_mutex) != 0) {
        return false;
    }
    m_signalled = true;
    ++m_generation;
    const bool ok = pthread_cond_broadcast(&m_cond) == 0;
    pthread_mutex_unlock(&m_mutex);
    return ok;
}

bool ManualResetEvent::reset()
{
    if (pthread_mutex_lock(&m_mutex) != 0) {
        return false;
    }
    m_signalled = false;
    pthread_mutex_unlock(&m_mutex);
    return true;
}

bool ManualResetEvent::pulse()
{
    if (pthread_mutex_lock(&m_mutex) != 0) {
        return false;
    }
    m_signalled = false;
    ++m_generation;
    const bool ok = pthread_cond_broadcast(&m_cond) == 0;
    pthread_mutex_unlock(&m_mutex);
    return ok;
}

} // namespace os
} // namespace zel

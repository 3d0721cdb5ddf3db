#include "ManualResetEvent.h"

#include <sched.h>

#include "Hw/os_shell_sync.h"

namespace zel::os {

ManualResetEvent::~ManualResetEvent()
{
    // A waiter released by a set may delete the event before the setter has
    // finished its broadcast; the setter needs only a few instructions more.
    while (m_signalling.load(std::memory_order_acquire) != 0) {
        sched_yield();
    }
    if (m_ready) {
        pthread_mutex_destroy(&m_mutex);
    }
}

bool ManualResetEvent::init()
{
    m_ready = pthread_mutex_init(&m_mutex, nullptr) == 0;
    return m_ready;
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
        if (!m_cond.wait(m_mutex, forever ? nullptr : &deadline)) {
            result = (m_signalled || m_generation != generation) ? WaitResult::Obtained
                                                                  : WaitResult::TimedOut;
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

template <typename Change>
bool ManualResetEvent::signal(Change change)
{
    // Counted before the mutex is taken: whoever sees the change under the
    // mutex also sees this count, and the destructor waits for it to drop.
    m_signalling.fetch_add(1, std::memory_order_relaxed);
    bool ok = pthread_mutex_lock(&m_mutex) == 0;
    if (ok) {
        change();
        ++m_generation;
        // Every counted waiter is inside its condition wait by now; one that
        // comes later sees the change before it waits.
        const bool wake = m_waiting > 0;
        pthread_mutex_unlock(&m_mutex);
        if (wake) {
            m_cond.notifyAll();
        }
    }
    m_signalling.fetch_sub(1, std::memory_order_release);
    return ok;
}

bool ManualResetEvent::set()
{
    return signal([this] { m_signalled = true; });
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
    return signal([this] { m_signalled = false; });
}

} // namespace zel::os

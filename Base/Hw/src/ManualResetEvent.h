// The event behind the shell's events: manual reset, with a true pulse. A
// generation counter tells waiters that a set or a pulse happened while they
// waited, so a pulse wakes exactly the threads waiting at that moment, and a
// set followed at once by a reset still releases them.
//
// set and pulse wake the waiters after they have let the mutex go, so that a
// woken thread does not block at once on a mutex its waker still holds. A
// waiter may therefore see the event signalled, return and delete it while
// the setter is still broadcasting: the destructor waits for every set or
// pulse under way to leave the event first.
#ifndef HW_MANUALRESETEVENT_H
#define HW_MANUALRESETEVENT_H

#include <pthread.h>

#include <atomic>
#include <cstdint>

#include "FutexCondition.h"
#include "WaitResult.h"

namespace zel::os {

class ManualResetEvent {
public:
    ManualResetEvent() = default;
    ~ManualResetEvent();
    ManualResetEvent(const ManualResetEvent&) = delete;
    ManualResetEvent& operator=(const ManualResetEvent&) = delete;

    // Not signalled after set-up; false when it failed.
    bool init();
    // OSH_INFINITE waits without limit, 0 only looks.
    WaitResult wait(std::uint32_t milliseconds);
    bool set();
    bool reset();
    bool pulse();
    // Threads inside wait now (for supervision and tests).
    std::int32_t waiting();

private:
    // Changes the state under the mutex, then wakes the waiters outside it.
    template <typename Change>
    bool signal(Change change);

    pthread_mutex_t m_mutex{};
    FutexCondition m_cond;
    std::uint64_t m_generation = 0;
    std::int32_t m_waiting = 0;
    bool m_signalled = false;
    bool m_ready = false;
    // Sets and pulses between their first and their last touch of the event.
    std::atomic<std::int32_t> m_signalling{0};
};

} // namespace zel::os

#endif

// The event behind the shell's events: manual reset, with a true pulse. A
// generation counter tells waiters that a set or a pulse happened while they
// waited, so a pulse wakes exactly the threads waiting at that moment, and a
// set followed at once by a reset still releases them.
#ifndef HW_MANUALRESETEVENT_H
#define HW_MANUALRESETEVENT_H

#include <pthread.h>

#include <cstdint>

#include "WaitResult.h"

namespace zel {
namespace os {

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
    pthread_mutex_t m_mutex{};
    pthread_cond_t m_cond{};
    std::uint64_t m_generation = 0;
    std::int32_t m_waiting = 0;
    bool m_signalled = false;
    bool m_ready = false;
};

} // namespace os
} // namespace zel

#endif

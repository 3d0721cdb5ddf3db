// A condition variable over a futex word, used with a pthread mutex in place
// of pthread_cond_t. A thread woken from pthread_cond_wait takes the mutex
// back marked as contended, so the unlock that follows is a system call
// that wakes nobody, one for every wake-up of every thread that waits on an
// OS shell event or mailbox; a waiter here takes the mutex back as any
// other locker does. Deadlines are absolute CLOCK_MONOTONIC times. Spurious
// returns are possible, as with pthread_cond_wait: callers look at their
// condition again.
//
//   wait (mutex held; held again on return): false when the deadline passed.
//   notifyOne / notifyAll: after the condition changed under the mutex,
//     with or without the mutex held; no system call while nobody waits.
#ifndef HW_FUTEXCONDITION_H
#define HW_FUTEXCONDITION_H

#include <pthread.h>
#include <time.h>

#include <atomic>
#include <cstdint>

namespace zel::os {

class FutexCondition {
public:
    FutexCondition() = default;
    FutexCondition(const FutexCondition&) = delete;
    FutexCondition& operator=(const FutexCondition&) = delete;

    // Null deadline: no limit.
    bool wait(pthread_mutex_t& mutex, const timespec* deadline);
    void notifyOne() { notify(1); }
    void notifyAll() { notify(kAll); }

private:
    static constexpr int kAll = 0x7FFFFFFF;
    void notify(int count);

    // Advanced by every notification: a waiter that read it under the
    // mutex does not sleep once a notification came after that.
    std::atomic<std::uint32_t> m_sequence{0};
    // Counted under the mutex before the waiter lets it go.
    std::atomic<std::uint32_t> m_waiters{0};
};

} // namespace zel::os

#endif

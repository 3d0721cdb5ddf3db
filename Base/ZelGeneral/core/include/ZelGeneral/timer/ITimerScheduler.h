// ITimerScheduler: starts and stops the process's mailed timers. A timer is a
// (receiver, timer id) pair; on expiry the receiver gets a timer mail
// carrying the id, once or every period. Both operations only post a request
// to the scheduler and may be called from any thread; they wait while the
// scheduler's request mailbox is full.
#ifndef ZELGENERAL_TIMER_ITIMERSCHEDULER_H
#define ZELGENERAL_TIMER_ITIMERSCHEDULER_H

#include <cstdint>

class ProcessIdent;

namespace zel::thread {

class ITimerScheduler {
public:
    // Starts the timer unless that pair is already running (then the request
    // is dropped and the running timer keeps its period). A period of 0 is
    // taken as 1 ms. False when the request could not be posted.
    virtual bool schedule(const ProcessIdent& receiver, std::uint32_t period, bool singleShot,
                          std::int32_t timerId) = 0;
    // Removes the timer of that pair, if any. False when the request could
    // not be posted.
    virtual bool cancel(const ProcessIdent& receiver, std::int32_t timerId) = 0;
    virtual ~ITimerScheduler() = default;
};

} // namespace zel::thread

#endif

// TimerSchedulerInfo: one timer of the timer scheduler, both the request
// that is posted into the scheduler's mailbox and the entry it keeps.
//
// 28 bytes, copied as they are through the OS-shell mailbox:
//
//     0-11  receiver (module index, instance, process id)
//     12    timer id, copied into the expiry mail
//     16    period in milliseconds
//     20    due tick, set by the scheduler
//     24    single shot (non-zero: expire once)
//     25    cancel (non-zero: cancel request)
#ifndef ZELGENERAL_TIMER_TIMERSCHEDULERINFO_H
#define ZELGENERAL_TIMER_TIMERSCHEDULERINFO_H

#include <cstdint>
#include <type_traits>

#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::thread {

struct TimerSchedulerInfo {
    ProcessIdent receiver;
    std::int32_t timerId = 0;
    std::uint32_t period = 0;
    std::uint32_t dueTime = 0;
    std::uint8_t singleShot = 0;
    std::uint8_t cancel = 0;
    std::uint8_t unused[2] = {0, 0};

    // Same receiver (all three words) and same timer id.
    bool isSameTimer(const TimerSchedulerInfo& other) const
    {
        return receiver == other.receiver && timerId == other.timerId;
    }
};

// Entries are ordered by due tick. Ticks wrap every 49.7 days, so the order
// is that of the signed 32-bit difference.
inline bool operator<(const TimerSchedulerInfo& a, const TimerSchedulerInfo& b)
{
    return static_cast<std::int32_t>(a.dueTime - b.dueTime) < 0;
}

static_assert(sizeof(TimerSchedulerInfo) == 28, "the scheduler's mailbox carries 28-byte requests");
static_assert(std::is_trivially_copyable<TimerSchedulerInfo>::value, "requests are copied as bytes");

} // namespace zel::thread

#endif

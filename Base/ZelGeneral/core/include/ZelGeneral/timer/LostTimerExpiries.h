// LostTimerExpiries: the timer expiries that no mailbox took, kept for the
// receivers that want to learn of them. The timer scheduler's one thread
// never waits for a full mailbox; the expiry is lost instead, and a receiver
// that keeps a record of its running single-shot timers (an active
// context's timer service) would otherwise wait for that timer for ever.
//
//     LostTimerExpiries::instance().watch(receiver);
//     for (std::int32_t id : LostTimerExpiries::instance().take(receiver)) ...
//
// Process-wide, for any thread; kept until the process ends. Each timer id
// is kept once, however often its expiries were lost, so what is kept stays
// below the receiver's number of timers.
#ifndef ZELGENERAL_TIMER_LOSTTIMEREXPIRIES_H
#define ZELGENERAL_TIMER_LOSTTIMEREXPIRIES_H

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::thread {

class LostTimerExpiries {
public:
    static LostTimerExpiries& instance();

    LostTimerExpiries() = default;
    LostTimerExpiries(const LostTimerExpiries&) = delete;
    LostTimerExpiries& operator=(const LostTimerExpiries&) = delete;

    // From now on the lost expiries of the receiver are kept.
    void watch(const ProcessIdent& receiver);
    // Forgets the receiver and what was kept for it; never throws.
    void unwatch(const ProcessIdent& receiver) noexcept;
    // Kept only while the receiver is watched.
    void record(const ProcessIdent& receiver, std::int32_t timerId);
    // The ids kept for the receiver since the last take, in rising order,
    // and forgets them.
    std::vector<std::int32_t> take(const ProcessIdent& receiver);

private:
    using Watched = std::pair<ProcessIdent, std::set<std::int32_t>>;

    std::vector<Watched>::iterator find(const ProcessIdent& receiver);

    std::mutex m_mutex;
    std::vector<Watched> m_watched;
    // Ids kept over all receivers: take looks no further while it is 0.
    std::atomic<std::size_t> m_kept{0};
};

} // namespace zel::thread

#endif

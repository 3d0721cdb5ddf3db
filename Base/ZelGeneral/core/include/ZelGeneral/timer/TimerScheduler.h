// TimerScheduler: the process's timers addressed to process identities.
//
// Requests (TimerSchedulerInfo) arrive in the mailbox "TimeSchedulerMBox"
// (200 slots), so any thread may start and stop timers without a lock; only
// the thread that runs step touches the entries, which are kept sorted by
// due tick. When a timer is due its receiver gets a timer mail through the
// mail sender; a periodic timer is then due one period after its previous
// due tick, or one period after now when it fell behind (missed periods are
// skipped, not mailed).
//
// Time is the millisecond tick count of the given OS shell. Ticks wrap about
// every 49.7 days; every comparison is a signed 32-bit difference, so timers
// run on across the wrap.
//
//     TimerScheduler scheduler(osShell, mailSender);
//     scheduler.schedule(receiver, 250, false, 7);   // any thread
//     for (;;) scheduler.step(OSH_INFINITE);         // the scheduler's task
#ifndef ZELGENERAL_TIMER_TIMERSCHEDULER_H
#define ZELGENERAL_TIMER_TIMERSCHEDULER_H

#include <atomic>
#include <cstdint>

#include "Hw/os_shell_mailbox.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/timer/ITimerScheduler.h"
#include "ZelGeneral/timer/TimerSchedulerInfo.h"

namespace zel {
namespace hw {
class IOsShell;
}
namespace thread {

class ITimerMailSender;

class TimerScheduler : public ITimerScheduler {
public:
    static constexpr MailboxSize kMailboxSlots{200};

    // The clock and the sender are not owned and must outlive the scheduler.
    TimerScheduler(zel::hw::IOsShell& osShell, ITimerMailSender& mailSender);
    // The OS shell's clock, and the mail sender is not owned.
    explicit TimerScheduler(ITimerMailSender& mailSender);
    ~TimerScheduler() override;
    TimerScheduler(const TimerScheduler&) = delete;
    TimerScheduler& operator=(const TimerScheduler&) = delete;

    bool schedule(const ProcessIdent& receiver, std::uint32_t period, bool singleShot,
                  std::int32_t timerId) override;
    bool cancel(const ProcessIdent& receiver, std::int32_t timerId) override;

    // One round of the scheduler: waits for a request at most until the
    // earliest timer is due, and never longer than maxWait ms (OSH_INFINITE:
    // no limit of its own). A request is applied; otherwise the due timers
    // expire. Call it from one thread only.
    void step(std::uint32_t maxWait);
    // Mails (when sendMails) and removes or re-arms the due timers. One pass
    // handles at most the entries there were at its start, and a periodic
    // timer that comes due again within the pass waits for the next one.
    void expire(bool sendMails);

    // The tick count read last.
    std::uint32_t getLastTick() const { return m_lastTick.load(); }
    // Timers held; read it on the stepping thread.
    long getTimerCount() const { return m_entries.count(); }

private:
    bool post(const TimerSchedulerInfo& request);
    std::uint32_t readTick();
    void apply(const TimerSchedulerInfo& request);
    void add(TimerSchedulerInfo entry);
    void remove(const TimerSchedulerInfo& request);

    std::atomic<std::uint32_t> m_lastTick;
    ZelList<TimerSchedulerInfo> m_entries;
    zel::hw::IOsShell& m_osShell;
    ITimerMailSender& m_mailSender;
    OSH_Mailbox m_mailbox;
};

} // namespace thread
} // namespace zel

#endif

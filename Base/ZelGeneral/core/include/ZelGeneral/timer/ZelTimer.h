// ZelTimer: the timer of the mail-driven processes. A small process of its
// own ("TimerProcess", no mailbox) that waits one period and then mails a
// ZelTimerMail with its timer id to the receiver, once per start or again
// and again until stopped.
//
//     ZelTimer* tick = new ZelTimer(getProcessIdent(), true, 1);
//     tick->setPeriod(100);
//     tick->start();                      // a mail every 100 ms
//
// start restarts a running timer (stopping it first) and marks it active
// at once, so a stop right after a start is never lost; stop returns once the
// timer thread has seen it, so no mail follows a stop. The run lock is held
// by the timer thread while it delivers, so stop waits for a delivery under
// way. Every timer stays in
// the program's timer list for dumps; timers must live to the end of the
// program.
#ifndef ZELGENERAL_TIMER_ZELTIMER_H
#define ZELGENERAL_TIMER_ZELTIMER_H

#include <atomic>
#include <cstdint>

#include "Hw/ZelMutex.h"
#include "Hw/os_shell_sync.h"
#include "ZelGeneral/process/ZelProcessBase.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

class ZelText;

namespace zel::hw {
class IOsShell;
} // namespace zel::hw

class ZelTimer : public ZelProcessBase {
public:
    static constexpr std::int32_t kDefaultPeriod = 10000;

    // Idle, period 10000 ms; appended to the timer list. Its events live on
    // the OS shell (null: the program's).
    ZelTimer(const ProcessIdent& receiver, bool continuous, std::uint32_t timerId,
             zel::hw::IOsShell* osShell = nullptr);
    ~ZelTimer() override;

    // From the next wait on; 0 or less is a failed check.
    void setPeriod(std::int32_t milliseconds);
    std::int32_t getPeriod() const { return m_period.load(); }
    bool isActive() const { return m_active.load(); }
    void start();
    void stop();

    // "%ld[parent]\t%ld[ms]\t%s\t%ld[id]\t%s\t%ld[start]\t%ld[stop]":
    // receiver process id, period, Active/Deactive, timer id, Cont/Single,
    // start and stop counts.
    void dump(ZelText& text) const;
    // The line of every timer, in order of construction.
    static void dumpAll(ZelText& text);

    void run() override;

private:
    zel::hw::IOsShell* m_osShell;
    ZelMutex m_runLock;
    ZelMutex m_criticalRegion;
    std::atomic<std::int32_t> m_startCount;
    std::atomic<std::int32_t> m_stopCount;
    OSH_Event m_timerEvent;
    ProcessIdent m_receiver;
    OSH_Event m_startEvent;
    std::atomic<std::int32_t> m_period;
    std::atomic<bool> m_active;
    OSH_Event m_stopEvent;
    std::uint32_t m_timerId;
    bool m_continuous;
    ZelTimerMail m_mail;
};

#endif

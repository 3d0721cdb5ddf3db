// Timer: the simulator's timer process ("TimerProcess", process 10031). It
// owns the framework timers that its listeners asked for (TimerListener.h)
// and calls each listener back, on its own thread, one expiry at a time, in
// the order in which the timer mails arrive:
//
//     Timer::instance()->addTimer(listener, 250, true, id);
//     Timer::instance()->start(id);        // listener->onTimer(id) every 250 ms
//
// The program's Timer takes its timers from the process-wide timer
// scheduler; another Timer may be given its own timer factory. Both maps
// hold 400 timers: beyond that the map's failed check, and the new timer's
// mails find no listener. Ids that no timer has make start and setPeriod do
// nothing. Timers are added during start-up and in the constructors of the
// simulation objects, before the process runs; none is ever removed.
#ifndef HELVIKBASE_TIMER_H
#define HELVIKBASE_TIMER_H

#include <cstdint>
#include <memory>
#include <mutex>

#include "HelvikBase/TimerListener.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "ZelGeneral/timer/IZelTimer.h"
#include "ZelGeneral/timer/IZelTimerFactory.h"

class Timer : public ZelProcess {
public:
    static constexpr std::int32_t kProcessId = 10031;
    static constexpr ProcessSetup kSetup{TaskPriority::kHelvikTimer, StackSize{16384}, MailboxSize{350}};
    static constexpr long kCapacity = 400;

    // The program's Timer, created (held) on first use under the singleton
    // lock; it runs when the OS shell starts all tasks.
    static Timer* instance();

    // A Timer whose timers the factory makes (not owned); held until the
    // next OSH_start or a resume.
    explicit Timer(zel::thread::IZelTimerFactory& factory);

    // A timer of the listener under the id, not started.
    void addTimer(TimerListener* listener, std::int32_t periodMs, bool continuous, std::int32_t timerId);
    // Starts the timer, or restarts a running one from zero.
    void start(std::int32_t timerId);
    void setPeriod(std::int32_t timerId, std::int32_t periodMs);

    void run() override;

private:
    Timer();

    // The timer under the id, or none.
    std::shared_ptr<zel::thread::IZelTimer> timerOf(std::int32_t timerId);

    zel::thread::IZelTimerFactory& m_factory;
    std::mutex m_mapsMutex;
    ZelMap<std::int32_t, std::shared_ptr<zel::thread::IZelTimer>> m_timers;
    ZelMap<std::int32_t, TimerListener*> m_listeners;

    template <class T>
    friend class Singleton;
};

#endif

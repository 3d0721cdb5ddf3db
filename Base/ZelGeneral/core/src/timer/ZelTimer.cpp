#include "ZelGeneral/timer/ZelTimer.h"

#include "Hw/OsShell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMutexBase.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"

namespace {

struct TimerList {
    ZelMutex mutex{"ZelTimer.List"};
    ZelList<ZelTimer*> timers;
};

// Never destroyed: timers live to the end of the program.
TimerList& timerList()
{
    static TimerList* const list = new TimerList();
    return *list;
}

} // namespace

ZelTimer::ZelTimer(const ProcessIdent& receiver, bool continuous, std::uint32_t timerId, zel::hw::IOsShell* osShell)
    : ZelProcessBase(ProcessSetup{TaskPriority::kZelTimer, StackSize{8192}}, "TimerProcess", nullptr, false,
                     SafetyActuationSettings::getConfiguration()),
      m_osShell(osShell != nullptr ? osShell : zel::hw::OsShell::instance()),
      m_runLock("ZelTimer"),
      m_criticalRegion("ZelTimer.m_criticalRegion"),
      m_startCount(0),
      m_stopCount(0),
      m_timerEvent(nullptr),
      m_receiver(receiver),
      m_startEvent(nullptr),
      m_period(kDefaultPeriod),
      m_active(false),
      m_stopEvent(nullptr),
      m_timerId(timerId),
      m_continuous(continuous),
      m_mail()
{
    m_osShell->OSH_createEvent(&m_timerEvent, "ZelTimer.m_timer");
    m_osShell->OSH_createEvent(&m_startEvent, "ZelTimer.m_startEvent");
    m_osShell->OSH_createEvent(&m_stopEvent, "ZelTimer.m_stopEvent");
    MutexLock lock(timerList().mutex);
    timerList().timers.addTail(this);
}

// Like every process, a timer is never destroyed while the program runs;
// its thread and events are left alone.
ZelTimer::~ZelTimer() = default;

void ZelTimer::setPeriod(std::int32_t milliseconds)
{
    if (milliseconds <= 0) {
        DebugInfo::reportAssert("ZelTimer", 88);
        return;
    }
    m_period.store(milliseconds);
}

void ZelTimer::start()
{
    MutexLock region(m_criticalRegion);
    if (m_active.load()) {
        stop();
    }
    // Without the run lock: the timer is idle here, and an idle timer's
    // thread no longer changes the active flag, even while it still delivers
    // the mail of a single shot (taking the lock then made the receiver of
    // that mail wait for the end of the delivery before it could start the
    // timer again).
    m_startCount.fetch_add(1);
    m_active.store(true);
    m_osShell->OSH_setEvent(m_startEvent);
}

void ZelTimer::stop()
{
    MutexLock region(m_criticalRegion);
    bool wasRunning = false;
    {
        MutexLock run(m_runLock);
        if (m_active.load()) {
            m_active.store(false);
            m_osShell->OSH_resetEvent(m_stopEvent);
            m_osShell->OSH_setEvent(m_timerEvent);
            wasRunning = true;
        }
    }
    m_stopCount.fetch_add(1);
    if (wasRunning) {
        m_osShell->OSH_waitEvent(m_stopEvent);
        m_osShell->OSH_resetEvent(m_stopEvent);
    }
}

void ZelTimer::run()
{
    for (;;) {
        m_osShell->OSH_waitEvent(m_startEvent);
        m_osShell->OSH_resetEvent(m_startEvent);
        bool running = true;
        while (running) {
            m_osShell->OSH_waitEventTimeout(m_timerEvent, static_cast<std::uint32_t>(m_period.load()));
            MutexLock run(m_runLock);
            if (m_active.load()) {
                // A single shot ends before its mail goes: the receiver, woken
                // by the mail, then finds the timer idle and starts it again
                // without a stop that would wait here for the run lock.
                if (!m_continuous) {
                    m_active.store(false);
                    running = false;
                }
                m_mail.setTimerId(m_timerId);
                send(m_receiver, m_mail);
            } else {
                m_osShell->OSH_resetEvent(m_timerEvent);
                m_osShell->OSH_setEvent(m_stopEvent);
                running = false;
            }
        }
    }
}

void ZelTimer::dump(ZelText& text) const
{
    ZelString line;
    line.format("%ld[parent]\t%ld[ms]\t%s\t%ld[id]\t%s\t%ld[start]\t%ld[stop]",
                static_cast<long>(m_receiver.getProcessId()), static_cast<long>(m_period.load()),
                m_active.load() ? "Active" : "Deactive", static_cast<long>(m_timerId),
                m_continuous ? "Cont" : "Single", static_cast<long>(m_startCount.load()),
                static_cast<long>(m_stopCount.load()));
    text.writeLine(line, true);
}

void ZelTimer::dumpAll(ZelText& text)
{
    MutexLock lock(timerList().mutex);
    for (ZelTimer* timer : timerList().timers) {
        timer->dump(text);
    }
}

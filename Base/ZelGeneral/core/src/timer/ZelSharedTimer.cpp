/*
 * Passes start and stop on to a shared scheduler and remembers the receiver and id last scheduled,
 * so that the destructor can cancel that registration even if either has changed since.
 */
#include "ZelGeneral/timer/ZelSharedTimer.h"

#include "ZelGeneral/timer/ITimerScheduler.h"

namespace zel::thread {

ZelSharedTimer::ZelSharedTimer(ITimerScheduler& scheduler)
    : m_scheduler(scheduler),
      m_period(0),
      m_continuous(true),
      m_timerId(0),
      m_receiver(),
      m_started(false),
      m_startedReceiver(),
      m_startedId(0)
{
}

ZelSharedTimer::~ZelSharedTimer()
{
    if (m_started) {
        m_scheduler.cancel(m_startedReceiver, m_startedId);
    }
}

void ZelSharedTimer::start()
{
    m_scheduler.schedule(m_receiver, m_period, !m_continuous, m_timerId);
    m_started = true;
    m_startedReceiver = m_receiver;
    m_startedId = m_timerId;
}

void ZelSharedTimer::stop()
{
    m_scheduler.cancel(m_receiver, m_timerId);
    // A stop under a changed receiver or id leaves the started pair on record, so the destructor
    // still cancels it.
    if (m_started && m_startedReceiver == m_receiver && m_startedId == m_timerId) {
        m_started = false;
    }
}

} // namespace zel::thread

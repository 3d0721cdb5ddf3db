/*
 * Interpolates linearly between two values over a set time, whenever asked; once expired or
 * stopped, it returns the target.
 */
#include "DrillControl/SetpointRamp.h"

SetpointRamp::SetpointRamp(ZelStopWatch::TickSource ticks)
    : m_watch(ticks)
{
}

void SetpointRamp::start(double from, double to, std::int32_t durationMs)
{
    m_from = from;
    m_to = to;
    m_durationMs = durationMs < 0 ? 0 : durationMs;
    m_running = true;
    m_watch.startWithTimeout(m_durationMs, true);
}

double SetpointRamp::getPresentValue()
{
    if (!m_running) {
        return m_to;
    }
    if (m_durationMs == 0 || m_watch.isExpired()) {
        stop();
        return m_to;
    }
    // From 10 to 30 over 2000 ms, the value after 500 ms is 15.
    return m_from + m_watch.getTime() * (m_to - m_from) / m_durationMs;
}

void SetpointRamp::stop()
{
    m_running = false;
    m_watch.reset();
}

#include "Hw/ZelStopWatch.h"

#include "Hw/os_shell_time.h"
#include "Saturating.h"

using zel::os::saturate32;

ZelStopWatch::ZelStopWatch() : ZelStopWatch(OSH_getTickCount) {}

// A null source is the OS tick count, so a caller passing its own optional
// source on unset gets a working stop watch.
ZelStopWatch::ZelStopWatch(TickSource ticks) : m_ticks(ticks != nullptr ? ticks : OSH_getTickCount) {}

ZelStopWatch::~ZelStopWatch() {}

std::int64_t ZelStopWatch::runningInterval() const
{
    // The unsigned difference is right across a wrap of the tick count and
    // for any interval up to 49.7 days.
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(m_ticks() - m_startTick));
}

bool ZelStopWatch::setTime(std::int32_t value)
{
    if (m_running != 0) {
        return false;
    }
    m_accumulated = value;
    return true;
}

bool ZelStopWatch::isExpired()
{
    return getTime() > m_timeout;
}

void ZelStopWatch::start(bool reset)
{
    if (reset) {
        this->reset();
    }
    if (m_running == 0) {
        m_startTick = m_ticks();
        m_running = 1;
        m_lapMark = 0;
        m_timeout = 0;
    }
}

void ZelStopWatch::startWithTimeout(std::int32_t timeout, bool reset)
{
    const bool wasRunning = !reset && m_running != 0;
    start(reset);
    if (!wasRunning) {
        m_timeout = timeout;
    }
}

std::int32_t ZelStopWatch::getTime()
{
    return m_running != 0 ? saturate32(m_accumulated + runningInterval()) : m_accumulated;
}

std::int32_t ZelStopWatch::getLapTime()
{
    if (m_running == 0) {
        return 0;
    }
    const std::int32_t t = getTime();
    const std::int32_t lap = saturate32(static_cast<std::int64_t>(t) - m_lapMark);
    m_lapMark = t;
    return lap;
}

std::int32_t ZelStopWatch::stop()
{
    if (m_running != 0) {
        m_accumulated = saturate32(m_accumulated + runningInterval());
        m_running = 0;
    }
    return m_accumulated;
}

std::int32_t ZelStopWatch::reset()
{
    m_accumulated = 0;
    m_running = 0;
    return 0;
}

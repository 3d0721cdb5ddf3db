#include "Hw/StopWatchBase.h"

#include "Saturating.h"

using zel::os::saturate32;

bool StopWatchBase::setTime(std::int32_t value)
{
    if (m_running) {
        return false;
    }
    m_accumulated = value;
    return true;
}

void StopWatchBase::start(bool reset)
{
    if (reset) {
        this->reset();
    }
    if (!m_running) {
        markStart();
        m_running = true;
        m_lapMark = 0;
        m_timeout = 0;
    }
}

void StopWatchBase::startWithTimeout(std::int32_t timeout, bool reset)
{
    const bool wasRunning = !reset && m_running;
    start(reset);
    if (!wasRunning) {
        m_timeout = timeout;
    }
}

std::int32_t StopWatchBase::getTime()
{
    return m_running ? saturate32(m_accumulated + runningInterval()) : m_accumulated;
}

std::int32_t StopWatchBase::getLapTime()
{
    if (!m_running) {
        return 0;
    }
    const std::int32_t t = getTime();
    const std::int32_t lap = saturate32(static_cast<std::int64_t>(t) - m_lapMark);
    m_lapMark = t;
    return lap;
}

std::int32_t StopWatchBase::stop()
{
    if (m_running) {
        m_accumulated = saturate32(m_accumulated + runningInterval());
        m_running = false;
    }
    return m_accumulated;
}

std::int32_t StopWatchBase::reset()
{
    m_accumulated = 0;
    m_running = false;
    return 0;
}

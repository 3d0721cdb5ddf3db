#include "Hw/ZelFineStopWatch.h"

#include <cmath>

#include "Hw/os_shell_time.h"
#include "Saturating.h"

using zel::os::saturate32;
using zel::os::saturatingAdd;

ZelFineStopWatch::ZelFineStopWatch()
    : ZelFineStopWatch(OSH_getPerformanceCounter, OSH_PERFORMANCE_FREQUENCY)
{
}

ZelFineStopWatch::ZelFineStopWatch(CounterSource counter, double counterFrequency)
    : m_counter(counter), m_frequency(counterFrequency)
{
}

ZelFineStopWatch::~ZelFineStopWatch() {}

std::int32_t ZelFineStopWatch::runningInterval() const
{
    if (!(m_frequency > 0.0)) {
        return 0;
    }
    const double micros = std::floor((m_counter() - m_startCounter) * 1.0e6 / m_frequency);
    if (std::isnan(micros)) {
        return 0;
    }
    return saturate32(static_cast<std::int64_t>(std::fmax(-4.0e9, std::fmin(micros, 4.0e9))));
}

bool ZelFineStopWatch::setTime(std::int32_t value)
{
    if (m_running) {
        return false;
    }
    m_accumulated = value;
    return true;
}

bool ZelFineStopWatch::isExpired()
{
    return getTime() >= m_timeout;
}

void ZelFineStopWatch::start(bool reset)
{
    if (reset) {
        this->reset();
    }
    if (!m_running) {
        m_startCounter = m_counter();
        m_running = true;
        m_lapMark = 0;
        m_timeout = 0;
    }
}

void ZelFineStopWatch::startWithTimeout(std::int32_t timeout, bool reset)
{
    const bool wasRunning = !reset && m_running;
    start(reset);
    if (!wasRunning) {
        m_timeout = timeout;
    }
}

std::int32_t ZelFineStopWatch::getTime()
{
    return m_running ? saturatingAdd(m_accumulated, runningInterval()) : m_accumulated;
}

std::int32_t ZelFineStopWatch::getLapTime()
{
    if (!m_running) {
        return 0;
    }
    const std::int32_t t = getTime();
    const std::int32_t lap = saturate32(static_cast<std::int64_t>(t) - m_lapMark);
    m_lapMark = t;
    return lap;
}

std::int32_t ZelFineStopWatch::stop()
{
    if (m_running) {
        m_accumulated = saturatingAdd(m_accumulated, runningInterval());
        m_running = false;
    }
    return m_accumulated;
}

std::int32_t ZelFineStopWatch::reset()
{
    m_accumulated = 0;
    m_running = false;
    return 0;
}

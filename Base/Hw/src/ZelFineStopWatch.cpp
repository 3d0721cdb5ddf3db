#include "Hw/ZelFineStopWatch.h"

#include <cmath>

#include "Hw/os_shell_time.h"
#include "Saturating.h"

using zel::os::saturate32;

ZelFineStopWatch::ZelFineStopWatch()
    : ZelFineStopWatch(OSH_getPerformanceCounter, OSH_PERFORMANCE_FREQUENCY)
{
}

ZelFineStopWatch::ZelFineStopWatch(CounterSource counter, double counterFrequency)
    : m_counter(counter), m_frequency(counterFrequency)
{
}

ZelFineStopWatch::~ZelFineStopWatch() {}

bool ZelFineStopWatch::isExpired()
{
    return getTime() >= getTimeout();
}

void ZelFineStopWatch::markStart()
{
    m_startCounter = m_counter();
}

std::int64_t ZelFineStopWatch::runningInterval() const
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

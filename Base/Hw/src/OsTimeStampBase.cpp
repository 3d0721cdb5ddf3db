#include "Hw/OsTimeStampBase.h"

#include "ShellChecks.h"
#include "ZelBasic/DebugInfo.h"

namespace zel::os {

TimeStampBase::TimeStampBase(CounterSource counter, std::uint32_t ticksPerSecond,
                             CalendarSource calendar)
    : m_counter(counter), m_calendar(calendar), m_counterRate(ticksPerSecond)
{
}

void TimeStampBase::takeOriginLocked()
{
    if (m_ticksPerSecond == 0) {
        m_ticksPerSecond = m_counterRate;
        m_baseSeconds = m_calendar();
        m_baseCounter = m_counter();
    }
}

TimeStampBase::Reading TimeStampBase::now()
{
    std::lock_guard<std::mutex> guard(m_lock);
    takeOriginLocked();
    return Reading{m_counter() - m_baseCounter, m_ticksPerSecond, m_baseSeconds};
}

bool TimeStampBase::setTime(std::int32_t newSeconds, std::int32_t milliseconds)
{
    const Reading current = now();
    std::int64_t q = static_cast<std::int64_t>(current.ticks / current.ticksPerSecond);
    const std::int64_t m = static_cast<std::int64_t>(
        (current.ticks % current.ticksPerSecond) * 1000u / current.ticksPerSecond);
    std::int64_t d = milliseconds - m;
    // Borrowing a second is only possible once a second has passed; the
    // origin must stay at or before the counter's current value.
    if (d > 500 && q > 0) {
        q -= 1;
        d -= 1000;
    } else if (d < -500) {
        q += 1;
        d += 1000;
    }
    if (q > newSeconds) {
        DebugInfo::reportAssertFormatted(checks::kTimeBase, checks::kIllegalTime,
                                         "Illegal time, new time = %ld, baseline = %lu.",
                                         static_cast<long>(newSeconds),
                                         static_cast<unsigned long>(q));
        return false;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_baseCounter -= static_cast<std::uint64_t>(d * static_cast<std::int64_t>(m_ticksPerSecond) / 1000);
    m_baseSeconds = static_cast<std::int32_t>(newSeconds - q);
    return true;
}

} // namespace zel::os

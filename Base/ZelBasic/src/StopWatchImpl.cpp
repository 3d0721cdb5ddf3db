#include "ZelBasic/StopWatchImpl.h"

#include "ZelBasic/AssertionFailure.h"

namespace zel::time {

IStopWatch::~IStopWatch() = default;

namespace detail {

StopWatchImpl::StopWatchImpl(ITimeStampProvider* pTimeProvider, std::uint32_t milliseconds,
                             std::uint16_t microseconds)
    : m_provider(pTimeProvider)
{
    ZEL_ASSERT_NOT_NULL(pTimeProvider);
    m_ticksPerSecond = m_provider->now().getTicksPerSecond();
    setTimeout(milliseconds, microseconds);
}

StopWatchImpl::~StopWatchImpl() = default;

std::uint64_t StopWatchImpl::nowTicks() { return m_provider->now().getTicks(); }

std::uint64_t StopWatchImpl::toTicks(std::uint32_t milliseconds, std::uint16_t microseconds) const
{
    const double seconds = milliseconds * 0.001 + microseconds * 0.000001;
    return static_cast<std::uint64_t>(seconds * m_ticksPerSecond + 0.5);
}

std::int64_t StopWatchImpl::toMicroseconds(std::uint64_t ticks) const
{
    const std::uint64_t rate = m_ticksPerSecond;
    const std::uint64_t micros = (ticks / rate) * 1000000u + ((ticks % rate) * 1000000u) / rate;
    return static_cast<std::int64_t>(micros);
}

void StopWatchImpl::accumulate()
{
    const std::uint64_t now = nowTicks();
    if (now > m_start) {
        m_elapsed += now - m_start;
    }
    m_start = now;
}

void StopWatchImpl::setTime(std::uint32_t milliseconds, std::uint16_t microseconds)
{
    m_elapsed = toTicks(milliseconds, microseconds);
    if (m_running) {
        m_start = nowTicks();
    }
}

void StopWatchImpl::reset() { setTime(0, 0); }

void StopWatchImpl::setTimeout(std::uint32_t milliseconds, std::uint16_t microseconds)
{
    m_timeout = static_cast<std::uint64_t>(milliseconds) * 1000u + microseconds;
    m_timeoutTicks = toTicks(milliseconds, microseconds);
}

std::uint64_t StopWatchImpl::getTimeout() { return m_timeout; }

void StopWatchImpl::start()
{
    if (!m_running) {
        m_start = nowTicks();
    }
    m_running = true;
}

void StopWatchImpl::stop()
{
    if (m_running) {
        accumulate();
    }
    m_running = false;
}

bool StopWatchImpl::isExpired()
{
    if (m_running) {
        accumulate();
    }
    return m_elapsed >= m_timeoutTicks;
}

std::int64_t StopWatchImpl::getTime()
{
    if (m_running) {
        accumulate();
    }
    return toMicroseconds(m_elapsed);
}

std::int64_t StopWatchImpl::getRemainingTime()
{
    if (isExpired()) {
        return 0;
    }
    return toMicroseconds(m_timeoutTicks - m_elapsed);
}

bool StopWatchImpl::isRunning() { return m_running; }

} // namespace detail
} // namespace zel::time

#include "ZelBasic/StopWatch.h"

#include "ZelBasic/PerformanceCounter.h"
#include "ZelBasic/StopWatchImpl.h"

namespace zel {
namespace time {

StopWatch::StopWatch(std::uint32_t milliseconds, std::uint16_t microseconds)
    : StopWatch(PerformanceCounter::instance(), milliseconds, microseconds)
{
}

StopWatch::StopWatch(ITimeStampProvider& provider, std::uint32_t milliseconds, std::uint16_t microseconds)
    : m_impl(new detail::StopWatchImpl(&provider, milliseconds, microseconds))
{
}

StopWatch::~StopWatch() { delete m_impl; }

void StopWatch::setTime(std::uint32_t milliseconds, std::uint16_t microseconds)
{
    m_impl->setTime(milliseconds, microseconds);
}

void StopWatch::reset() { m_impl->reset(); }

void StopWatch::setTimeout(std::uint32_t milliseconds, std::uint16_t microseconds)
{
    m_impl->setTimeout(milliseconds, microseconds);
}

std::uint64_t StopWatch::getTimeout() { return m_impl->getTimeout(); }

void StopWatch::start() { m_impl->start(); }

void StopWatch::stop() { m_impl->stop(); }

bool StopWatch::isExpired() { return m_impl->isExpired(); }

std::int64_t StopWatch::getTime() { return m_impl->getTime(); }

std::int64_t StopWatch::getRemainingTime() { return m_impl->getRemainingTime(); }

bool StopWatch::isRunning() { return m_impl->isRunning(); }

} // namespace time
} // namespace zel

/*
 * Gives time stamps from an installed source or, without one, from the steady clock as nanoseconds
 * since its first use here.
 */
#include "ZelBasic/PerformanceCounter.h"

#include "ZelBasic/Singleton.h"

#include <chrono>
#include <ctime>

namespace zel::time {

ITimeStampProvider::~ITimeStampProvider() = default;

namespace {

// Origin and calendar second are taken together, on the first time stamp.
TimeStamp steadyClockNow()
{
    using Clock = std::chrono::steady_clock;
    struct Origin {
        Clock::time_point counter = Clock::now();
        std::int32_t calendarSecond = static_cast<std::int32_t>(std::time(nullptr));
    };
    // Set once and shared by all later stamps, so they can be compared. It must come before the
    // reading below: an origin taken later would give a negative span, which turns huge as
    // unsigned.
    static const Origin origin;
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - origin.counter);
    return TimeStamp(static_cast<std::uint64_t>(elapsed.count()), 1000000000u, origin.calendarSecond);
}

} // namespace

PerformanceCounter& PerformanceCounter::instance()
{
    Singleton<PerformanceCounter> holder;
    return *holder;
}

PerformanceCounter::PerformanceCounter() = default;

PerformanceCounter::~PerformanceCounter() = default;

TimeStamp PerformanceCounter::now()
{
    ITimeStampProvider* source = m_source.load(std::memory_order_acquire);
    return source != nullptr ? source->now() : steadyClockNow();
}

void PerformanceCounter::setSource(ITimeStampProvider* source)
{
    // The counter is itself a provider; as its own source, now() would call itself without end, so
    // it counts as null. The source is not owned.
    m_source.store(source == this ? nullptr : source, std::memory_order_release);
}

} // namespace zel::time

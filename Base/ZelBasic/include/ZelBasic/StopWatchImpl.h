#ifndef ZELBASIC_STOPWATCHIMPL_H
#define ZELBASIC_STOPWATCHIMPL_H

#include "ZelBasic/IStopWatch.h"
#include "ZelBasic/ITimeStampProvider.h"
#include "ZelBasic/SmallObject.h"

#include <cstdint>

namespace zel::time::detail {

// The state of a StopWatch, in ticks of its time-stamp provider. Times in
// milliseconds and microseconds become ticks rounded to the nearest tick;
// ticks become microseconds truncated. A provider whose ticks go backwards
// adds nothing to the elapsed time.
class StopWatchImpl : public IStopWatch, public zel::memory::SmallObject<128> {
public:
    // A null provider throws zel::assert::AssertNotNullFailure
    // ("pTimeProvider"). Takes one time stamp to learn the tick rate.
    StopWatchImpl(ITimeStampProvider* pTimeProvider, std::uint32_t milliseconds, std::uint16_t microseconds);
    ~StopWatchImpl() override;
    StopWatchImpl(const StopWatchImpl&) = delete;
    StopWatchImpl& operator=(const StopWatchImpl&) = delete;

    void setTime(std::uint32_t milliseconds, std::uint16_t microseconds) override;
    void reset() override;
    void setTimeout(std::uint32_t milliseconds, std::uint16_t microseconds) override;
    std::uint64_t getTimeout() override;
    void start() override;
    void stop() override;
    bool isExpired() override;
    std::int64_t getTime() override;
    std::int64_t getRemainingTime() override;
    bool isRunning() override;

private:
    std::uint64_t nowTicks();
    std::uint64_t toTicks(std::uint32_t milliseconds, std::uint16_t microseconds) const;
    std::int64_t toMicroseconds(std::uint64_t ticks) const;
    void accumulate();

    ITimeStampProvider* m_provider;
    std::uint32_t m_ticksPerSecond = 1;
    std::uint64_t m_start = 0;
    std::uint64_t m_elapsed = 0;
    std::uint64_t m_timeout = 0;
    std::uint64_t m_timeoutTicks = 0;
    bool m_running = false;
};

} // namespace zel::time::detail

#endif

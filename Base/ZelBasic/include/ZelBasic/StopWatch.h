#ifndef ZELBASIC_STOPWATCH_H
#define ZELBASIC_STOPWATCH_H

#include "ZelBasic/IStopWatch.h"
#include "ZelBasic/ITimeStampProvider.h"
#include "ZelBasic/SmallObject.h"

#include <cstdint>

namespace zel {
namespace time {

namespace detail {
class StopWatchImpl;
}

// Measures elapsed time and time-outs in microseconds, with the resolution
// of its time-stamp provider (by default the process-wide
// PerformanceCounter). Every operation forwards to the implementation.
//
//     StopWatch watch(250, 0);   // time-out 250 ms
//     watch.start();
//     ...
//     if (watch.isExpired()) { ... }
class StopWatch : public IStopWatch, public zel::memory::SmallObject<128> {
public:
    // Over PerformanceCounter::instance, with the given time-out.
    StopWatch(std::uint32_t milliseconds, std::uint16_t microseconds);
    // Over the given provider (not owned; it must outlive the watch).
    StopWatch(ITimeStampProvider& provider, std::uint32_t milliseconds, std::uint16_t microseconds);
    ~StopWatch() override;
    StopWatch(const StopWatch&) = delete;
    StopWatch& operator=(const StopWatch&) = delete;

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
    detail::StopWatchImpl* m_impl;
};

} // namespace time
} // namespace zel

#endif

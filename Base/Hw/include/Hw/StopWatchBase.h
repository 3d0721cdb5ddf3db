// StopWatchBase: what the stop watches do alike (see IZelStopWatch): the
// accumulated time, the lap mark and the time-out, with sums that stop at
// the ends of the 32-bit range. A kind brings its clock (marking the start,
// the running interval since then in its unit) and its rule of expiry.
#ifndef HW_STOPWATCHBASE_H
#define HW_STOPWATCHBASE_H

#include <cstdint>

#include "Hw/IZelStopWatch.h"

class StopWatchBase : public IZelStopWatch {
public:
    bool isRunning() const override { return m_running; }
    bool setTime(std::int32_t value) override;
    void start(bool reset = false) override;
    void startWithTimeout(std::int32_t timeout, bool reset = false) override;
    std::int32_t getTime() override;
    std::int32_t getLapTime() override;
    std::int32_t stop() override;
    std::int32_t reset() override;

protected:
    StopWatchBase() = default;

    std::int32_t getTimeout() const { return m_timeout; }

private:
    // Takes the clock's reading as the start of the running interval.
    virtual void markStart() = 0;
    // The time since the start mark, in the watch's unit.
    virtual std::int64_t runningInterval() const = 0;

    std::int32_t m_timeout = 0;
    std::int32_t m_accumulated = 0;
    std::int32_t m_lapMark = 0;
    bool m_running = false;
};

#endif

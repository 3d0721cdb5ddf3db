// ZelFineStopWatch: the microsecond stop watch (see IZelStopWatch) on the
// performance counter, or on an injected counter and its frequency. The start
// is kept as a counter value, so one interval is right however long it runs;
// the accumulated time saturates at 2^31 - 1 us (about 35 minutes).
// Expired: getTime() >= time-out. Belongs to one user; not guarded.
#ifndef HW_ZELFINESTOPWATCH_H
#define HW_ZELFINESTOPWATCH_H

#include <cstdint>

#include "Hw/IZelStopWatch.h"

class ZelFineStopWatch : public IZelStopWatch {
public:
    typedef double (*CounterSource)();

    ZelFineStopWatch();
    // counterFrequency: counter units per second (above 0).
    ZelFineStopWatch(CounterSource counter, double counterFrequency);
    ~ZelFineStopWatch() override;

    bool isRunning() const override { return m_running; }
    bool setTime(std::int32_t value) override;
    bool isExpired() override;
    void start(bool reset = false) override;
    void startWithTimeout(std::int32_t timeout, bool reset = false) override;
    std::int32_t getTime() override;
    std::int32_t getLapTime() override;
    std::int32_t stop() override;
    std::int32_t reset() override;

private:
    std::int32_t runningInterval() const;

    CounterSource m_counter;
    double m_frequency;
    double m_startCounter = 0.0;
    bool m_running = false;
    std::int32_t m_accumulated = 0;
    std::int32_t m_lapMark = 0;
    std::int32_t m_timeout = 0;
};

#endif

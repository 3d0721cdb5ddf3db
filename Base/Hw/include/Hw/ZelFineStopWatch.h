// ZelFineStopWatch: the microsecond stop watch (see IZelStopWatch) on the
// performance counter, or on an injected counter and its frequency. The start
// is kept as a counter value, so one interval is right however long it runs;
// the accumulated time saturates at 2^31 - 1 us (about 35 minutes).
// Expired: getTime() >= time-out. Belongs to one user; not guarded.
#ifndef HW_ZELFINESTOPWATCH_H
#define HW_ZELFINESTOPWATCH_H

#include <cstdint>

#include "Hw/StopWatchBase.h"

class ZelFineStopWatch : public StopWatchBase {
public:
    typedef double (*CounterSource)();

    ZelFineStopWatch();
    // counterFrequency: counter units per second (above 0).
    ZelFineStopWatch(CounterSource counter, double counterFrequency);
    ~ZelFineStopWatch() override;

    bool isExpired() override;

private:
    void markStart() override;
    std::int64_t runningInterval() const override;

    CounterSource m_counter;
    double m_frequency;
    double m_startCounter = 0.0;
};

#endif

#ifndef ZELBASIC_VALUERAMP_H
#define ZELBASIC_VALUERAMP_H

#include "ZelBasic/ITimeStampProvider.h"
#include "ZelBasic/StopWatch.h"

#include <cstdint>

// Moves a value linearly from a start value to a target value over a number
// of milliseconds, for set points that are ramped instead of stepped: start
// a ramp, then read value in every cycle. The ramp ends on the first read
// after its duration has passed.
class ValueRamp {
public:
    // Timed by the process-wide PerformanceCounter.
    ValueRamp();
    // Timed by the given provider (not owned; it must outlive the ramp).
    explicit ValueRamp(zel::time::ITimeStampProvider& provider);

    // Starts a ramp; a negative duration counts as 0.
    void start(double startValue, double targetValue, std::int32_t durationMs);

    // Not ramping, or a duration of 0: the target. Within the duration:
    // start + elapsed ms x (target - start) / duration, elapsed counted in
    // whole milliseconds. Once the duration has passed: the target, and the
    // ramp ends.
    double value();

    bool isRamping() const { return m_ramping; }
    // Ends the ramp; value then gives the target.
    void stop();
    double target() const { return m_target; }

private:
    double m_start = 10.0;
    double m_target = 20.0;
    std::int32_t m_durationMs = 1000;
    zel::time::StopWatch m_watch;
    bool m_ramping = false;
};

#endif

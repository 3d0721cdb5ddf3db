// SetpointRamp: a linear set-point ramp over a millisecond stop watch. The
// present value runs from the start value to the end value over the
// duration; the first reading after the duration (and every reading of a
// ramp of duration 0 or while not running) gives the end value, and that
// reading ends the ramp.
#ifndef DRILLCONTROL_SETPOINTRAMP_H
#define DRILLCONTROL_SETPOINTRAMP_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"

class SetpointRamp {
public:
    // The watch runs on the tick source (the OS tick when none).
    explicit SetpointRamp(ZelStopWatch::TickSource ticks = nullptr);

    // A negative duration counts as 0.
    void start(double from, double to, std::int32_t durationMs);
    double getPresentValue();
    bool isRunning() const { return m_running; }
    void stop();
    double getTarget() const { return m_to; }

private:
    double m_from = 10.0;
    double m_to = 20.0;
    std::int32_t m_durationMs = 1000;
    bool m_running = false;
    ZelStopWatch m_watch;
};

#endif

// IZelStopWatch: a stop watch that times durations, time-outs and laps
// without a thread of its own. All times are 32-bit signed integers in the
// watch's unit (ZelStopWatch: milliseconds, ZelFineStopWatch: microseconds).
//
// - start (reset): with reset, reset first; a stopped watch starts (lap mark
//   and time-out 0) and continues from its accumulated time; a running watch
//   is not restarted.
// - startWithTimeout: as start, and sets the time-out when it starts.
// - getTime: accumulated time, plus the running interval while running.
// - getLapTime: 0 when stopped; else the time since the previous lap mark,
//   and the mark moves to now.
// - stop: adds the running interval and stops; returns the accumulated time.
// - reset: accumulated time 0, stopped (time-out and lap mark stay); 0.
// - setTime: only on a stopped watch (false while running).
#ifndef HW_IZELSTOPWATCH_H
#define HW_IZELSTOPWATCH_H

#include <cstdint>

class IZelStopWatch {
public:
    virtual bool isRunning() const = 0;
    virtual bool setTime(std::int32_t value) = 0;
    virtual bool isExpired() = 0;
    virtual void start(bool reset) = 0;
    virtual void startWithTimeout(std::int32_t timeout, bool reset) = 0;
    virtual std::int32_t getTime() = 0;
    virtual std::int32_t getLapTime() = 0;
    virtual std::int32_t stop() = 0;
    virtual std::int32_t reset() = 0;
    virtual ~IZelStopWatch();
};

#endif

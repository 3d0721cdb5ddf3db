#ifndef ZELBASIC_ISTOPWATCH_H
#define ZELBASIC_ISTOPWATCH_H

#include <cstdint>

namespace zel::time {

// A stop watch over time stamps, in microseconds: it accumulates the time
// of its running periods until reset or setTime, and tells whether that
// time has reached its time-out. The time-out is independent of running
// and survives reset.
class IStopWatch {
public:
    // Elapsed time = the given time; a running watch continues from it.
    virtual void setTime(std::uint32_t milliseconds, std::uint16_t microseconds) = 0;
    // setTime (0, 0).
    virtual void reset() = 0;
    virtual void setTimeout(std::uint32_t milliseconds, std::uint16_t microseconds) = 0;
    // The time-out in microseconds.
    virtual std::uint64_t getTimeout() = 0;
    // Starting a running watch changes nothing.
    virtual void start() = 0;
    virtual void stop() = 0;
    // True when the elapsed time has reached the time-out.
    virtual bool isExpired() = 0;
    // Elapsed microseconds.
    virtual std::int64_t getTime() = 0;
    // Microseconds left until the time-out; 0 when expired.
    virtual std::int64_t getRemainingTime() = 0;
    virtual bool isRunning() = 0;
    virtual ~IStopWatch();
};

} // namespace zel::time

#endif

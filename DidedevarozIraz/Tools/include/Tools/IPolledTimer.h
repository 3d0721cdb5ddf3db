// ruDedu::tools::IPolledTimer: a time-out that cyclic code asks instead of
// waiting for a timer event.
#ifndef TOOLS_IPOLLEDTIMER_H
#define TOOLS_IPOLLEDTIMER_H

#include <cstdint>

namespace ruDedu::tools {

class IPolledTimer {
public:
    // Restarts the timer with a new time-out.
    virtual void start(std::uint64_t timeoutMs) = 0;
    // True once the elapsed time has reached the time-out.
    virtual bool isExpired() = 0;
    // Whole milliseconds since the last start.
    virtual std::uint64_t getElapsedMs() = 0;

protected:
    ~IPolledTimer() = default;
};

} // namespace ruDedu::tools

#endif

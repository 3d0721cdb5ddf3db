// UnitWatchdog: the alive supervision of one unit, a microsecond stop watch
// (ZelFineStopWatch) with an alive flag and a time-out in milliseconds
// (3500 unless set otherwise).
//
// A new watchdog is alive and runs a first window of 5 s. restart (at every
// heartbeat) runs the time-out from now and sets the flag; isAlive clears
// the flag once the running window has run out (its full length has gone
// by) and answers it. A new time-out counts from the next restart; time-outs
// outside 0 .. kMaxTimeoutMs (the longest the stop watch can time) are
// refused.
//
// The stop watch reads the performance counter, or the injected counter and
// its frequency. Copies run on from the same start. Not guarded: the owner
// serialises the calls.
#ifndef ZELGENERAL_CAN_UNITWATCHDOG_H
#define ZELGENERAL_CAN_UNITWATCHDOG_H

#include <cstdint>

#include "Hw/ZelFineStopWatch.h"

class UnitWatchdog {
public:
    static constexpr std::int32_t kDefaultTimeoutMs = 3500;
    static constexpr std::int32_t kFirstWindowUs = 5000000;
    static constexpr std::int32_t kMaxTimeoutMs = INT32_MAX / 1000;

    UnitWatchdog();
    UnitWatchdog(ZelFineStopWatch::CounterSource counter, double counterFrequency);

    void restart();
    bool isAlive();
    // False, and nothing changed, outside 0 .. kMaxTimeoutMs.
    bool setTimeout(std::int32_t milliseconds);
    std::int32_t getTimeout() const { return m_timeoutMs; }

private:
    ZelFineStopWatch m_watch;
    bool m_alive = true;
    std::int32_t m_timeoutMs = kDefaultTimeoutMs;
};

#endif

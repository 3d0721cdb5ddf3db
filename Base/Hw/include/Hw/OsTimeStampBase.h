// zel::os::TimeStampBase: the origin of the framework's time stamps. On the
// first reading it takes the counter and the local calendar time together;
// afterwards a reading is the counter's ticks since that origin, its rate and
// the calendar seconds of the origin. setTime moves the origin so that the
// readings tell a new local time, without touching the machine's clock.
//
// The counter and the calendar are injected; the OS shell's instance runs on
// CLOCK_MONOTONIC nanoseconds and the system's calendar.
#ifndef HW_OSTIMESTAMPBASE_H
#define HW_OSTIMESTAMPBASE_H

#include <cstdint>
#include <mutex>

namespace zel::os {

class TimeStampBase {
public:
    typedef std::uint64_t (*CounterSource)();
    // Local calendar time now, as seconds since 1970.
    typedef std::int32_t (*CalendarSource)();

    struct Reading {
        std::uint64_t ticks;
        std::uint32_t ticksPerSecond;
        std::int32_t baseSeconds;
    };

    TimeStampBase(CounterSource counter, std::uint32_t ticksPerSecond, CalendarSource calendar);

    Reading now();
    // Moves the origin so that now() reads newSeconds and the given
    // milliseconds (the origin moves by at most half a second for them, and
    // never past the counter's current value).
    // A time before the origin is reported ("Illegal time, ...") and ignored:
    // false.
    bool setTime(std::int32_t newSeconds, std::int32_t milliseconds);

private:
    void takeOriginLocked();

    std::mutex m_lock;
    CounterSource m_counter;
    CalendarSource m_calendar;
    std::uint32_t m_counterRate;
    // 0 until the origin is taken.
    std::uint32_t m_ticksPerSecond = 0;
    std::int32_t m_baseSeconds = 0;
    std::uint64_t m_baseCounter = 0;
};

} // namespace zel::os

// The OS shell's process-wide origin (CLOCK_MONOTONIC nanoseconds, 10^9 ticks
// per second), behind OSH_getTimeStamp and OSH_setLocalTime.
zel::os::TimeStampBase& OSH_getTimeStampBase();

#endif

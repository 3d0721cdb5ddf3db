// Clocks and sleeping of the OS shell.
//
// - OSH_getTickCount: milliseconds of CLOCK_MONOTONIC as a 32-bit value that
//   wraps about every 49.7 days. Compare ticks with OSH_tickDiff /
//   OSH_tickBefore (signed difference), never with a plain '<'.
// - OSH_getPerformanceCounter: nanoseconds of CLOCK_MONOTONIC (frequency
//   OSH_PERFORMANCE_FREQUENCY).
// - OSH_getTimeStamp: the framework's time stamp, counted from a base that is
//   taken on first use and moved by OSH_setLocalTime (the machine's clock is
//   never changed).
#ifndef HW_OS_SHELL_TIME_H
#define HW_OS_SHELL_TIME_H

#include <cstdint>

namespace zel::time {
class TimeStamp;
} // namespace zel::time

// Local calendar time, eight 16-bit fields in this order.
struct OSH_LocalTime {
    std::uint16_t year;
    std::uint16_t month;      // 1-12
    std::uint16_t dayOfWeek;  // 0 = Sunday
    std::uint16_t day;        // day of month
    std::uint16_t hour;
    std::uint16_t minute;
    std::uint16_t second;
    std::uint16_t milliseconds;
};

constexpr double OSH_PERFORMANCE_FREQUENCY = 1.0e9;

std::uint32_t OSH_getTickCount();

// Signed distance from tick b to tick a; right across one wrap.
inline std::int32_t OSH_tickDiff(std::uint32_t a, std::uint32_t b)
{
    return static_cast<std::int32_t>(a - b);
}
// True when tick a lies before tick b.
inline bool OSH_tickBefore(std::uint32_t a, std::uint32_t b)
{
    return OSH_tickDiff(a, b) < 0;
}

// Current performance-counter value (nanoseconds).
double OSH_getPerformanceCounter();
// Microseconds since a stored performance-counter value.
std::int32_t OSH_getElapsedMicroseconds(double storedCounter);

// Fills the record with the local calendar time and returns it.
OSH_LocalTime& OSH_getLocalTime(OSH_LocalTime& time);
// Moves the time-stamp base so that time stamps read the given local time
// (the base moves by at most half a second for the milliseconds). A time
// before the base is reported and ignored.
void OSH_setLocalTime(const OSH_LocalTime& time);

// Fills the time stamp (nanosecond ticks since the base, 10^9 ticks per
// second, the base's calendar second) and returns it.
zel::time::TimeStamp& OSH_getTimeStamp(zel::time::TimeStamp& stamp);

// The tick count as DebugInfo's time-tag function (start-up installs it).
std::uint32_t OSH_tickTimeTag(const char* file, std::int32_t line);

// Suspends the calling thread.
void OSH_sleep(std::uint32_t milliseconds);

// CPU load in percent since the previous call (the first call: since boot);
// -100 when the system times cannot be read.
double OSH_getCpuLoad();

#endif

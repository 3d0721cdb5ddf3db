#include "Hw/os_shell_time.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "Hw/OsTimeStampBase.h"
#include "LocalTimeFields.h"
#include "WaitResult.h"
#include "ZelBasic/TimeStamp.h"
#include "ZelBasic/DebugInfo.h"

namespace {

std::uint64_t monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000000u +
           static_cast<std::uint64_t>(now.tv_nsec);
}

std::int32_t calendarSeconds()
{
    return static_cast<std::int32_t>(std::time(nullptr));
}

// Seconds since 1970 of the record's local calendar fields; 0 for year 0.
std::int32_t toCalendarSeconds(const OSH_LocalTime& time)
{
    return time.year == 0 ? 0 : static_cast<std::int32_t>(zel::hw::localSeconds(time));
}

// Cumulated idle and total jiffies from /proc/stat.
bool readSystemTimes(std::uint64_t& idle, std::uint64_t& total)
{
    std::FILE* file = std::fopen("/proc/stat", "r");
    if (file == nullptr) {
        return false;
    }
    unsigned long long v[8] = {};
    const int n = std::fscanf(file, "cpu %llu %llu %llu %llu %llu %llu %llu %llu", &v[0], &v[1],
                              &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
    std::fclose(file);
    if (n < 4) {
        return false;
    }
    idle = v[3] + v[4];
    total = 0;
    for (unsigned long long value : v) {
        total += value;
    }
    return true;
}

std::uint64_t g_previousIdle = 0;
std::uint64_t g_previousTotal = 0;

} // namespace

zel::os::TimeStampBase& OSH_getTimeStampBase()
{
    static zel::os::TimeStampBase base(monotonicNanoseconds, 1000000000u, calendarSeconds);
    return base;
}

std::uint32_t OSH_getTickCount()
{
    return static_cast<std::uint32_t>(monotonicNanoseconds() / 1000000u);
}

std::uint32_t OSH_tickTimeTag(const char* /*file*/, std::int32_t /*line*/)
{
    return OSH_getTickCount();
}

zel::time::TimeStamp& OSH_getTimeStamp(zel::time::TimeStamp& stamp)
{
    const zel::os::TimeStampBase::Reading reading = OSH_getTimeStampBase().now();
    stamp = zel::time::TimeStamp(reading.ticks, reading.ticksPerSecond, reading.baseSeconds);
    return stamp;
}

double OSH_getPerformanceCounter()
{
    return static_cast<double>(monotonicNanoseconds());
}

std::int32_t OSH_getElapsedMicroseconds(double storedCounter)
{
    const double micros = (OSH_getPerformanceCounter() - storedCounter) / 1000.0;
    if (!(micros > std::numeric_limits<std::int32_t>::min())) {
        return std::isnan(micros) ? 0 : std::numeric_limits<std::int32_t>::min();
    }
    if (micros >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(micros);
}

OSH_LocalTime& OSH_getLocalTime(OSH_LocalTime& time)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    zel::hw::toLocalTime(now.tv_sec, static_cast<std::int32_t>(now.tv_nsec), time);
    return time;
}

void OSH_setLocalTime(const OSH_LocalTime& time)
{
    OSH_getTimeStampBase().setTime(toCalendarSeconds(time), time.milliseconds);
}

void OSH_sleep(std::uint32_t milliseconds)
{
    const timespec deadline = zel::os::monotonicDeadline(milliseconds);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

double OSH_getCpuLoad()
{
    std::uint64_t idle = 0;
    std::uint64_t total = 0;
    if (!readSystemTimes(idle, total)) {
        return -100.0;
    }
    double fraction = 0.0;
    if (total != g_previousTotal) {
        fraction = static_cast<double>(idle - g_previousIdle) /
                   static_cast<double>(total - g_previousTotal);
    }
    g_previousIdle = idle;
    g_previousTotal = total;
    return (1.0 - fraction) * 100.0;
}

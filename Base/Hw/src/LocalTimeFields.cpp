#include "LocalTimeFields.h"

namespace zel::hw {

void toLocalTime(std::int64_t seconds, std::int32_t nanoseconds, OSH_LocalTime& time)
{
    std::time_t value = static_cast<std::time_t>(seconds);
    struct tm local;
    if (::localtime_r(&value, &local) == nullptr) {
        time = OSH_LocalTime{};
        return;
    }
    time.year = static_cast<std::uint16_t>(local.tm_year + 1900);
    time.month = static_cast<std::uint16_t>(local.tm_mon + 1);
    time.dayOfWeek = static_cast<std::uint16_t>(local.tm_wday);
    time.day = static_cast<std::uint16_t>(local.tm_mday);
    time.hour = static_cast<std::uint16_t>(local.tm_hour);
    time.minute = static_cast<std::uint16_t>(local.tm_min);
    time.second = static_cast<std::uint16_t>(local.tm_sec);
    time.milliseconds = static_cast<std::uint16_t>(nanoseconds / 1000000);
}

std::time_t localSeconds(const OSH_LocalTime& time)
{
    struct tm local = {};
    local.tm_year = time.year - 1900;
    local.tm_mon = time.month - 1;
    local.tm_mday = time.day;
    local.tm_hour = time.hour;
    local.tm_min = time.minute;
    local.tm_sec = time.second;
    local.tm_isdst = -1;
    return ::mktime(&local);
}

bool fromLocalTime(const OSH_LocalTime& time, struct timespec& out)
{
    const std::time_t seconds = localSeconds(time);
    if (seconds == static_cast<std::time_t>(-1) || time.milliseconds > 999) {
        return false;
    }
    out.tv_sec = seconds;
    out.tv_nsec = static_cast<long>(time.milliseconds) * 1000000L;
    return true;
}

} // namespace zel::hw

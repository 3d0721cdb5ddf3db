/*
 * Converts between seconds since 1970 and calendar fields in the local time zone, using
 * localtime_r and mktime. Year 0 marks the time value 0 in both directions, and then the other
 * fields carry no meaning. A conversion that fails leaves its target unchanged.
 */
#include "ZelBasic/ZelSystemTime.h"

#include "ZelBasic/DebugInfo.h"

#include <ctime>
#include <limits>

namespace {
// The site that the reports of a refused local-time conversion name.
const char kLocalTimeSource[] = "ZelPlatformSpecific.cpp";
constexpr std::int32_t kLocalTimeCheck = 262;
} // namespace

void ZelSystemTime::setTime(std::int64_t secondsSince1970)
{
    if (secondsSince1970 == 0) {
        year = 0;
        return;
    }
    std::tm local{};
    const auto t = static_cast<std::time_t>(secondsSince1970);
    // The cast is checked by converting back, in case time_t is narrower than 64 bits, and the
    // year must fit the unsigned 16-bit field.
    if (static_cast<std::int64_t>(t) != secondsSince1970 || localtime_r(&t, &local) == nullptr ||
        local.tm_year + 1900 < 1 || local.tm_year + 1900 > std::numeric_limits<std::uint16_t>::max()) {
        DebugInfo::reportAssert(kLocalTimeSource, kLocalTimeCheck);
        return;
    }
    year = static_cast<std::uint16_t>(local.tm_year + 1900);
    // tm counts months from 0 and years from 1900, so March 2024 arrives as 2 and 124.
    month = static_cast<std::uint16_t>(local.tm_mon + 1);
    dayOfWeek = static_cast<std::uint16_t>(local.tm_wday);
    day = static_cast<std::uint16_t>(local.tm_mday);
    hour = static_cast<std::uint16_t>(local.tm_hour);
    minute = static_cast<std::uint16_t>(local.tm_min);
    second = static_cast<std::uint16_t>(local.tm_sec);
    milliseconds = 0;
}

std::int64_t ZelSystemTime::toTime() const
{
    std::int64_t seconds = 0;
    if (!tryToTime(seconds)) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    return seconds;
}

bool ZelSystemTime::tryToTime(std::int64_t& seconds) const
{
    if (year == 0) {
        seconds = 0;
        return true;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving time applies.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) {
        return false;
    }
    seconds = static_cast<std::int64_t>(t);
    return true;
}

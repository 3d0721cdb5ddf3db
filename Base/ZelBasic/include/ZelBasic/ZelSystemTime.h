#ifndef ZELBASIC_ZELSYSTEMTIME_H
#define ZELBASIC_ZELSYSTEMTIME_H

#include <cstdint>

// A broken-down local calendar time. A year of 0 means no time.
struct ZelSystemTime {
    // All fields 0 (no time).
    ZelSystemTime() = default;
    // The calendar fields as given (day of week 0); the ranges are not
    // checked.
    ZelSystemTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                  int milliseconds = 0)
        : year(static_cast<std::uint16_t>(year)),
          month(static_cast<std::uint16_t>(month)),
          day(static_cast<std::uint16_t>(day)),
          hour(static_cast<std::uint16_t>(hour)),
          minute(static_cast<std::uint16_t>(minute)),
          second(static_cast<std::uint16_t>(second)),
          milliseconds(static_cast<std::uint16_t>(milliseconds))
    {
    }

    // Fills the fields from the local time of seconds since 1970 (day of
    // week included, milliseconds 0). 0 sets the year to 0 and leaves the
    // other fields. A value the local-time conversion refuses is a failed
    // check and leaves the fields unchanged.
    void setTime(std::int64_t secondsSince1970);

    // Seconds since 1970 of year, month, day, hour, minute and second as
    // local time, daylight saving decided by the local-time rules; the day
    // of week and milliseconds are ignored. 0 when the year is 0; a time the
    // conversion refuses is a failed check and gives 0.
    std::int64_t toTime() const;
    // The seconds of toTime without its failed check: false, and seconds
    // unchanged, for a time the conversion refuses.
    bool tryToTime(std::int64_t& seconds) const;

    bool isEmpty() const { return year == 0; }

    std::uint16_t year = 0;      // 0: no time
    std::uint16_t month = 0;     // 1 to 12
    std::uint16_t dayOfWeek = 0; // 0 = Sunday
    std::uint16_t day = 0;       // day of month
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t milliseconds = 0;
};

#endif

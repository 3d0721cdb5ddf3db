// The OS shell's local calendar time as the framework's time record and
// back, field for field (the eight fields of both).
#ifndef HW_LOCALTIMERECORD_H
#define HW_LOCALTIMERECORD_H

#include "Hw/os_shell_time.h"
#include "ZelBasic/ZelDateTime.h"
#include "ZelBasic/ZelSystemTime.h"

inline ZelSystemTime OSH_toSystemTime(const OSH_LocalTime& local)
{
    ZelSystemTime time;
    time.year = local.year;
    time.month = local.month;
    time.dayOfWeek = local.dayOfWeek;
    time.day = local.day;
    time.hour = local.hour;
    time.minute = local.minute;
    time.second = local.second;
    time.milliseconds = local.milliseconds;
    return time;
}

inline OSH_LocalTime OSH_toLocalTime(const ZelSystemTime& time)
{
    return OSH_LocalTime{time.year, time.month, time.dayOfWeek, time.day,
                         time.hour, time.minute, time.second, time.milliseconds};
}

// The local time as the framework's date and time (whole seconds).
inline ZelDateTime OSH_toDateTime(const OSH_LocalTime& local)
{
    ZelDateTime dateTime;
    dateTime.setDateTime(OSH_toSystemTime(local));
    return dateTime;
}

#endif

// Conversion between the framework's time record and the file shell's.
#ifndef ZELGENERAL_SRC_FILE_FILETIMES_H
#define ZELGENERAL_SRC_FILE_FILETIMES_H

#include "Hw/OsShell.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/ZelSystemTime.h"

namespace zel::file {

inline OSH_LocalTime toLocalTime(const ZelSystemTime& time)
{
    return OSH_LocalTime{time.year, time.month, time.dayOfWeek, time.day,
                         time.hour, time.minute, time.second, time.milliseconds};
}

inline ZelSystemTime toSystemTime(const OSH_LocalTime& time)
{
    ZelSystemTime out;
    out.year = time.year;
    out.month = time.month;
    out.dayOfWeek = time.dayOfWeek;
    out.day = time.day;
    out.hour = time.hour;
    out.minute = time.minute;
    out.second = time.second;
    out.milliseconds = time.milliseconds;
    return out;
}

// The current local time.
inline ZelSystemTime now()
{
    OSH_LocalTime time;
    return toSystemTime(zel::hw::OsShell::instance()->OSH_getLocalTime(time));
}

} // namespace zel::file

#endif

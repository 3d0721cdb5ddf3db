// The file shell's current local time as the framework's time record.
#ifndef ZELGENERAL_SRC_FILE_FILETIMES_H
#define ZELGENERAL_SRC_FILE_FILETIMES_H

#include "Hw/LocalTimeRecord.h"
#include "Hw/OsShell.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/ZelSystemTime.h"

namespace zel::file {

// The current local time.
inline ZelSystemTime now()
{
    OSH_LocalTime time;
    return OSH_toSystemTime(zel::hw::OsShell::instance()->OSH_getLocalTime(time));
}

} // namespace zel::file

#endif

// Forwarding of the OS-shell facade.
#include "Hw/OsShell.h"

#include "Hw/OshApplicationFolders.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace zel {
namespace hw {

OsShell* OsShell::instance()
{
    return Singleton<OsShell>::getInstance();
}

OSH_LocalTime& OsShell::OSH_getLocalTime(OSH_LocalTime& time)
{
    return ::OSH_getLocalTime(time);
}

std::uint32_t OsShell::OSH_getTickCount()
{
    return ::OSH_getTickCount();
}

void OsShell::OSH_sleep(std::uint32_t milliseconds)
{
    ::OSH_sleep(milliseconds);
}

bool OsShell::OSH_hasDataDisk()
{
    return ::OSH_hasDataDisk();
}

const char* OsShell::OSH_getApplicationDiskPath()
{
    return ::OSH_getApplicationDiskPath();
}

const char* OsShell::OSH_getSlot1Path()
{
    return ::OSH_getSlot1Path();
}

const char* OsShell::OSH_getSlot2Path()
{
    return ::OSH_getSlot2Path();
}

const char* OsShell::OSH_getDataDiskPath()
{
    return ::OSH_getDataDiskPath();
}

const char* OsShell::OSH_getDiskPath(int disk)
{
    return ::OSH_getDiskPath(disk);
}

int OsShell::OSH_slotToDisk(int slot)
{
    switch (slot) {
    case 0:
        return 2;
    case 1:
        return 3;
    default:
        ZEL_REPORT_ASSERT_VALUE(slot);
        return 0;
    }
}

int OsShell::OSH_diskToSlot(int disk)
{
    switch (disk) {
    case 2:
        return 0;
    case 3:
        return 1;
    default:
        ZEL_REPORT_ASSERT_VALUE(disk);
        return -1;
    }
}

bool OsShell::OSH_isSlotMediumPresent(int slot)
{
    return ::OSH_isSlotMediumPresent(slot);
}

void OsShell::OSH_setSlotMediumPresent(int slot, bool present)
{
    ::OSH_setSlotMediumPresent(slot, present);
}

} // namespace hw
} // namespace zel

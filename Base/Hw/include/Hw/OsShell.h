// zel::hw::OsShell: the process-wide facade of the OS shell for the
// framework's file classes. Each operation forwards to the OSH_ function of
// the same name, except the slot and disk mappings, which the facade does
// itself. The facade holds no state; a test may derive from it and replace
// single operations (disk folders, slot media).
#ifndef HW_OSSHELL_H
#define HW_OSSHELL_H

#include <cstdint>

#include "Hw/os_shell_time.h"

namespace zel {
namespace hw {

class IOsShell {
public:
    virtual ~IOsShell() = default;
    virtual OSH_LocalTime& OSH_getLocalTime(OSH_LocalTime& time) = 0;
    virtual std::uint32_t OSH_getTickCount() = 0;
    virtual void OSH_sleep(std::uint32_t milliseconds) = 0;
    virtual bool OSH_hasDataDisk() = 0;
    virtual const char* OSH_getApplicationDiskPath() = 0;
    virtual const char* OSH_getSlot1Path() = 0;
    virtual const char* OSH_getSlot2Path() = 0;
    virtual const char* OSH_getDataDiskPath() = 0;
    // Disk 1 application folder, 2 Slot1, 3 Slot2, 4 data disk, each with a
    // trailing backslash; an empty text for any other number.
    virtual const char* OSH_getDiskPath(int disk) = 0;
    // Slot 0 -> disk 2, slot 1 -> disk 3; another slot: failed check, 0.
    virtual int OSH_slotToDisk(int slot) = 0;
    // Disk 2 -> slot 0, disk 3 -> slot 1; another disk: failed check, -1.
    virtual int OSH_diskToSlot(int disk) = 0;
    virtual bool OSH_isSlotMediumPresent(int slot) = 0;
    virtual void OSH_setSlotMediumPresent(int slot, bool present) = 0;
};

class OsShell : public IOsShell {
public:
    // The facade, created on first use under the singleton mutex; never
    // destroyed.
    static OsShell* instance();

    OSH_LocalTime& OSH_getLocalTime(OSH_LocalTime& time) override;
    std::uint32_t OSH_getTickCount() override;
    void OSH_sleep(std::uint32_t milliseconds) override;
    bool OSH_hasDataDisk() override;
    const char* OSH_getApplicationDiskPath() override;
    const char* OSH_getSlot1Path() override;
    const char* OSH_getSlot2Path() override;
    const char* OSH_getDataDiskPath() override;
    const char* OSH_getDiskPath(int disk) override;
    int OSH_slotToDisk(int slot) override;
    int OSH_diskToSlot(int disk) override;
    bool OSH_isSlotMediumPresent(int slot) override;
    void OSH_setSlotMediumPresent(int slot, bool present) override;
};

} // namespace hw
} // namespace zel

#endif

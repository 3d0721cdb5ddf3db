// The OS shell's application folders: the "disks" of the PC platform are
// folders below the working directory, created once at start-up:
//
//     <cwd>\<name>\          application disk (disk 1)
//     <cwd>\<name>\Slot1\    removable slot 1  (disk 2)
//     <cwd>\<name>\Slot2\    removable slot 2  (disk 3)
//     <cwd>\<name>\DataDisk\ data disk         (disk 4, only when the computer
//                                              module has more than one disk part)
//
// Every path ends with a backslash; until OSH_initDisks created the folders
// (or when it was told not to) each path is ".\". Also here: the medium-present
// flags of the two slots, the disk marker files and the serial numbers this
// platform reports.
#ifndef HW_OSHAPPLICATIONFOLDERS_H
#define HW_OSHAPPLICATIONFOLDERS_H

#include <cstdint>
#include <type_traits>

#include "ZelBasic/ZelString.h"

// Longest folder path kept, terminator not counted.
constexpr int OSH_MAX_DISK_PATH = 199;

// The identifier reported as the hardware serial number of every drive and
// disk on this platform (20 decimal digits).
constexpr const char OSH_DRIVE_SERIAL[] = "20050613000000004711";

// Keeps the name and, with create, makes the folders. Works once; later calls
// change nothing. A working directory and name too long for the paths is a
// failed check: the paths then stay ".\" (the data disk alone is refused when
// only its path would be too long).
void OSH_initDisks(const char* applicationName, bool createFolders);

const char* OSH_getApplicationName();
const char* OSH_getApplicationDiskPath();
const char* OSH_getSlot1Path();
const char* OSH_getSlot2Path();
// Without a data disk: failed check and an empty text.
const char* OSH_getDataDiskPath();
bool OSH_hasDataDisk();
// Disk 1 to 4 (4 as OSH_getDataDiskPath); an empty text for any other number.
const char* OSH_getDiskPath(int disk);

// Slot 0 is Slot1, slot 1 is Slot2. A slot holds a medium while its flag is
// set (both start set) and its folder exists. Another slot is a failed check
// (false). Safe from any thread.
bool OSH_isSlotMediumPresent(int slot);
void OSH_setSlotMediumPresent(int slot, bool present);

// Creates or truncates <disk path><name>.txt (disk 2 to 4; the name may hold
// backslash-separated folders that exist) and writes the name followed by a
// line feed and a carriage return.
void OSH_writeDiskMarkerFile(int disk, const char* name);

// The label of a disk number, kept in memory for the life of the program
// (empty until set). Both succeed for every disk number; safe from any
// thread.
bool OSH_setDiskLabel(int disk, const char* label);
bool OSH_getDiskLabel(int disk, ZelString& label);

// Copies OSH_DRIVE_SERIAL into the buffer (at least 21 characters); the path
// is not used. Always true.
bool OSH_getDriveSerial(const char* path, char* buffer);
// The 32-bit serial of the volume that holds the path; 0 when unknown.
std::uint32_t OSH_getVolumeSerial(const char* rootPath);

// The application folder path followed by the name.
ZelString OSH_makeApplicationPath(const char* name);

// Information this platform does not have: the record is cleared to zero.
template <class Record>
void OSH_clearInfoRecord(Record& record)
{
    static_assert(std::is_trivially_copyable<Record>::value, "an information record is plain data");
    record = Record{};
}
// Makes the text empty.
void OSH_clearText(char* buffer);

// For tests only: forgets the folders, the name, the slot flags and the
// disk labels, so that OSH_initDisks works again. Not thread-safe.
void OSH_resetDisksForTesting();

#endif

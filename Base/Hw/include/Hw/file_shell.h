// The file shell: the platform layer's file and directory functions. Disk
// files, disks and the OS shell's folders reach the file system only through
// them (by way of the zel::hw::FileShell facade).
//
// Names are the framework's names: '\' separates folders and is translated
// to '/'. A name part that does not exist as written is matched against the
// existing entries case-insensitively, so an existing file is found whatever
// the case of its name. While the upper-case switch is on (it is at start),
// the file or folder that an open or a directory creation makes anew gets its
// name upper-cased.
//
// Handles are untyped pointers; null means that no file is open. Nothing
// throws: failures are answered with false, 0, -1 or null; only the misuse
// named below is a failed-check report (source file_shell_nt).
//
// Listings follow the rules of the platform the names come from: '*' and '?'
// match case-insensitively, "*.*" (and any pattern ending in ".*") also
// matches names without a dot, "." and ".." are entries of every folder, and
// entries come in name order.
//
// Attributes: read-only is a file without write permission; hidden is a name
// that begins with a dot; directory is a folder. System and archive are never
// reported and cannot be set.
#ifndef HW_FILE_SHELL_H
#define HW_FILE_SHELL_H

#include <cstdint>
#include <cstdio>
#include <string>

#include "Hw/os_shell_time.h"
#include "ZelBasic/ZelFileData.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"

class ZelText;

typedef void* FSH_Handle;

// Attribute bits of the attribute functions and listings.
constexpr std::uint16_t FSH_ATTRIBUTE_READONLY = 0x01;
constexpr std::uint16_t FSH_ATTRIBUTE_HIDDEN = 0x02;
constexpr std::uint16_t FSH_ATTRIBUTE_SYSTEM = 0x04;
constexpr std::uint16_t FSH_ATTRIBUTE_DIRECTORY = 0x10;
constexpr std::uint16_t FSH_ATTRIBUTE_ARCHIVE = 0x20;
constexpr std::uint16_t FSH_ATTRIBUTE_MASK = 0x37;

// Size and times of a file; the times are microseconds since 1970-01-01 UTC.
struct FSH_FileInformation {
    std::uint32_t sizeLow;
    std::uint32_t sizeHigh;
    std::int64_t lastAccess;
    std::int64_t lastWrite;
};

namespace zel::hw {

// Receives the progress of a drive format in percent.
class IFormatProgress {
public:
    virtual ~IFormatProgress() = default;
    virtual void setValue(int percent) = 0;
    virtual void update() = 0;
};

} // namespace zel::hw

// --- files and handles ------------------------------------------------------

// Modes 1 and 5 read an existing file; 2 and 6 create or truncate for
// writing; 3 and 7 open or create for reading and writing; 4 and 8 open or
// create for writing at the end. Another mode: failed check (line 666), null.
// Sharing, across all programs that use the file shell: while a file is open
// for reading others may only read it; while it is open in a writing mode
// nobody else may open it. An open that the sharing refuses gives null and
// leaves the file as it was; a file that is open cannot be deleted or
// renamed.
FSH_Handle FSH_open(const char* path, int mode);
// The handle is gone afterwards in every case; false when the file system
// reported an error on closing (written data may be lost).
bool FSH_close(FSH_Handle handle);
// Bytes read or written; 0 on failure.
std::int32_t FSH_read(FSH_Handle handle, void* buffer, std::int32_t count);
std::int32_t FSH_write(FSH_Handle handle, const void* data, std::int32_t count);
// 1 while a data-disk error is pending: the last write of the program that
// ended early did so because the disk was full (or its quota or the file
// size limit reached) or failed; the next write that succeeds clears it.
// An open that cannot create its file for lack of room and a close that
// reports a disk error count as such writes.
std::int32_t FSH_getWriteError();
// 1 while a data-disk error is pending or when one arose since the last
// call (a failure that a later success cleared is still told once); 0
// otherwise. The reporting of the error asks this.
std::int32_t FSH_takeWriteError();
// The outcome of a write into the file of that name (null: "a file") made
// without FSH_write (a C stream, the database engine): 0 for a write that
// landed whole, else the errno it failed with. A lack of room or a disk
// error (ENOSPC, EDQUOT, EFBIG, EIO) makes the data-disk error pending, a
// write that landed clears it, any other error leaves it as it is. FSH_write
// tells its own outcomes here.
void FSH_noteWrite(int error, const char* name);
// The data-disk error in words, for the one who reports it: the write that
// last made it pending ("<file> could not be written: <reason>") and the
// write that last cleared it ("<file> is written again"); empty before the
// first. Safe from any thread.
std::string FSH_describeWriteError();
std::string FSH_describeWriteRecovery();
// Closes a C stream that the file of that name was written through and
// tells FSH_noteWrite how its writes ended. True when every byte written to
// it is in the file.
bool FSH_closeWrittenStream(std::FILE* stream, const char* name);
// The low 32 bits of the size; 0 for a null handle.
std::uint32_t FSH_getFileSize(FSH_Handle handle);
// The length of an open C stream; 0 for none.
std::uint32_t FSH_getStreamSize(std::FILE* stream);
// Local times; each out pointer may be null. The creation time is the birth
// time where the file system keeps one, else the last status change.
bool FSH_getFileTimes(FSH_Handle handle, OSH_LocalTime* creation, OSH_LocalTime* lastAccess,
                      OSH_LocalTime* lastWrite);
// Local times; a null pointer leaves that time. The creation time cannot be
// set on this platform and is ignored.
bool FSH_setFileTimes(FSH_Handle handle, const OSH_LocalTime* creation, const OSH_LocalTime* lastAccess,
                      const OSH_LocalTime* lastWrite);
bool FSH_getOpenFileInfo(FSH_Handle handle, FSH_FileInformation& information);
bool FSH_getFileInfo(const char* path, FSH_FileInformation& information);

// --- files by name ----------------------------------------------------------

bool FSH_deleteFile(const char* path);
// Never replaces an existing entry at the new path (false).
bool FSH_renameFile(const char* oldPath, const char* newPath);
// The attribute bits; all five (FSH_ATTRIBUTE_MASK) for a path that names
// nothing.
std::uint16_t FSH_getAttributes(const char* path);
// Only the read-only bit has an effect: set, the write permissions are
// removed; clear, the owner may write.
bool FSH_setAttributes(const char* path, std::uint16_t attributes);
bool FSH_exists(const char* path);
bool FSH_isDirectory(const char* path);

// --- directories ------------------------------------------------------------

// True when created or already there; another failure: failed check with the
// error code (line 86).
bool FSH_createDirectory(const char* path);
// Recursive: the contents first, depth first (a path beyond 1000 characters:
// failed check, line 127). A folder that cannot be removed: failed check with
// the error code (line 104).
bool FSH_removeDirectory(const char* path, bool recursive);
// 0 on success, -1 on failure.
int FSH_setCurrentDirectory(const char* path);
// False (failed check, line 593) when the directory cannot be read or does
// not fit 260 characters.
bool FSH_getCurrentDirectory(ZelString& directory);

// An empty pattern means "*.*". When nothing matches the answer is false and
// the list is left as it was; otherwise the list is emptied and filled.
// Name lines: the name, with the date flag "\t%04d-%02d-%02d", with the time
// flag "\t%02d:%02d:%02d" (last write, local time).
bool FSH_listFileNames(ZelList<ZelString>& names, const char* pattern, bool withDate, bool withTime,
                       bool sorted);
bool FSH_printFileNames(ZelText& sink, const char* pattern, bool withDate, bool withTime);
// Entries whose attribute bits lie within the mask.
bool FSH_listFileInfos(ZelList<ZelFileData>& entries, const char* pattern, std::uint16_t mask);
// Directories only, never "." or ".."; true when one was listed.
bool FSH_listDirectories(ZelList<ZelFileData>& entries, const char* pattern, std::uint16_t mask);
// Adds the entries within the mask that are not directories.
bool FSH_countFiles(std::int32_t& counter, const char* pattern, std::uint16_t mask);

// --- disks ------------------------------------------------------------------

// MiB (bytes / 2^20) of the file system that holds the path.
bool FSH_getDiskSizeMB(const char* rootPath, double& sizeMB);
bool FSH_getDiskFreeMB(const char* rootPath, double& freeMB);
// The size rounded up to whole allocation blocks of the file system; the size
// itself when that cannot be read.
std::uint32_t FSH_getAllocatedSize(const char* path, std::uint32_t size);
// Touches no drive. With a reporter, ten steps of 10 percent, 200 ms each.
// Always 2.
int FSH_formatDrive(char driveLetter, zel::hw::IFormatProgress* progress);
// The platform's placeholder serial. Always true.
bool FSH_getDiskSerial(int disk, ZelString& serial);
// Display names of the disks 0 to 4 ("NoDisk", "MainDisk", "Slot1Disk",
// "Slot2Disk", "DataDisk" at start); another number is refused (false).
bool FSH_getDiskName(int disk, ZelString& name);
bool FSH_setDiskName(int disk, const ZelString& name);

// The write protection of the application disk, on at start. Kept here; the
// disk layer decides what it means.
bool FSH_isApplicationDiskWriteProtected();
void FSH_setApplicationDiskWriteProtected(bool on);

// The upper-case switch for created names, on at start.
bool FSH_isUpperCaseNames();
void FSH_setUpperCaseNames(bool on);

// The name as the file system knows it: separators translated, existing
// parts in their stored case. For libraries that open files themselves.
std::string FSH_getNativePath(const char* path);

#endif

// The file shell: open files and files by name.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "FileShellPath.h"
#include "LocalTimeFields.h"
#include "Hw/file_shell.h"
#include "ZelBasic/DebugInfo.h"

namespace {

// 1 from a write that failed for lack of room or a disk error to the next
// write that succeeds.
std::atomic<std::int32_t> s_writeErrorPending{0};
// 1 from such a failure to the next FSH_takeWriteError, so that a failure
// cleared by a success before anyone looked is still seen once.
std::atomic<std::int32_t> s_writeErrorSeen{0};

// The words of the data-disk error: the write that made it pending, the
// write that cleared it.
std::mutex s_writeWordsMutex;
std::string s_failedWrite;
std::string s_recoveredWrite;

const char kFileShellFilesSource[] = "file_shell_nt";

struct OpenFile {
    int descriptor;
    // The name the file system knows it by, for the data-disk error.
    std::string name;
};

const char* nameOf(FSH_Handle handle)
{
    return handle != nullptr ? static_cast<OpenFile*>(handle)->name.c_str() : nullptr;
}

int descriptorOf(FSH_Handle handle)
{
    return handle != nullptr ? static_cast<OpenFile*>(handle)->descriptor : -1;
}

std::int64_t microsecondsOf(const struct timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1000000 + time.tv_nsec / 1000;
}

void fillInformation(const struct stat& status, FSH_FileInformation& information)
{
    std::uint64_t size = static_cast<std::uint64_t>(status.st_size);
    information.sizeLow = static_cast<std::uint32_t>(size);
    information.sizeHigh = static_cast<std::uint32_t>(size >> 32);
    information.lastAccess = microsecondsOf(status.st_atim);
    information.lastWrite = microsecondsOf(status.st_mtim);
}

// True while the file is open through the file shell (in any program): it
// may then be neither deleted nor renamed. Links and files that cannot be
// opened for reading are never held.
bool isHeldOpen(const std::string& native)
{
    const int descriptor = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0) {
        return false;
    }
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    ::close(descriptor);
    return held;
}

} // namespace

FSH_Handle FSH_open(const char* path, int mode)
{
    int flags = 0;
    switch (mode) {
    case 1:
    case 5:
        flags = O_RDONLY;
        break;
    case 2:
    case 6:
        flags = O_WRONLY | O_CREAT | O_TRUNC;
        break;
    case 3:
    case 7:
        flags = O_RDWR | O_CREAT;
        break;
    case 4:
    case 8:
        flags = O_WRONLY | O_CREAT | O_APPEND;
        break;
    default:
        DebugInfo::reportAssert(kFileShellFilesSource, 666);
        return nullptr;
    }
    std::string native = (flags & O_CREAT) != 0 ? zel::hw::fsh::resolveForCreation(path) : zel::hw::fsh::resolve(path);
    // Truncation waits until the file is ours: a file someone holds open is
    // refused untouched.
    const bool truncate = (flags & O_TRUNC) != 0;
    int descriptor = ::open(native.c_str(), (flags & ~O_TRUNC) | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        // A file that a full disk has no room to create is a failed write.
        if ((flags & O_CREAT) != 0) {
            FSH_noteWrite(errno, native.c_str());
        }
        return nullptr;
    }
    // The sharing rules are those of files: a device (the system's null or
    // full device) is every program's at once.
    struct stat status;
    const int sharing = flags == O_RDONLY ? LOCK_SH : LOCK_EX;
    if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode) ||
        (S_ISREG(status.st_mode) && ::flock(descriptor, sharing | LOCK_NB) != 0) ||
        (truncate && S_ISREG(status.st_mode) && ::ftruncate(descriptor, 0) != 0)) {
        ::close(descriptor);
        return nullptr;
    }
    return new OpenFile{descriptor, native};
}

bool FSH_close(FSH_Handle handle)
{
    if (handle == nullptr) {
        return false;
    }
    OpenFile* file = static_cast<OpenFile*>(handle);
    // The descriptor is gone after close whatever it answers; the error only
    // tells that data may not have reached the disk.
    bool closed = ::close(file->descriptor) == 0;
    if (!closed) {
        FSH_noteWrite(errno, file->name.c_str());
    }
    delete file;
    return closed;
}

std::int32_t FSH_read(FSH_Handle handle, void* buffer, std::int32_t count)
{
    int descriptor = descriptorOf(handle);
    if (descriptor < 0 || buffer == nullptr || count <= 0) {
        return 0;
    }
    std::int32_t total = 0;
    char* at = static_cast<char*>(buffer);
    while (total < count) {
        ssize_t n = ::read(descriptor, at + total, static_cast<std::size_t>(count - total));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        total += static_cast<std::int32_t>(n);
    }
    return total;
}

std::int32_t FSH_write(FSH_Handle handle, const void* data, std::int32_t count)
{
    int descriptor = descriptorOf(handle);
    if (descriptor < 0 || data == nullptr || count <= 0) {
        return 0;
    }
    std::int32_t total = 0;
    const char* at = static_cast<const char*>(data);
    while (total < count) {
        ssize_t n = ::write(descriptor, at + total, static_cast<std::size_t>(count - total));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n < 0) {
                FSH_noteWrite(errno, nameOf(handle));
            }
            break;
        }
        total += static_cast<std::int32_t>(n);
    }
    if (total == count) {
        FSH_noteWrite(0, nameOf(handle));
    }
    return total;
}

void FSH_noteWrite(int error, const char* name)
{
    const std::string file = name != nullptr && *name != '\0' ? name : "a file";
    // A full or failing disk is pending until a write succeeds again.
    if (error == 0) {
        if (s_writeErrorPending.exchange(0) != 0) {
            std::lock_guard<std::mutex> lock(s_writeWordsMutex);
            s_recoveredWrite = file + " is written again";
        }
    } else if (error == ENOSPC || error == EDQUOT || error == EFBIG || error == EIO) {
        if (s_writeErrorPending.exchange(1) == 0) {
            std::lock_guard<std::mutex> lock(s_writeWordsMutex);
            s_failedWrite = file + " could not be written: " + std::strerror(error);
        }
        s_writeErrorSeen.store(1);
    }
}

std::string FSH_describeWriteError()
{
    std::lock_guard<std::mutex> lock(s_writeWordsMutex);
    return s_failedWrite;
}

std::string FSH_describeWriteRecovery()
{
    std::lock_guard<std::mutex> lock(s_writeWordsMutex);
    return s_recoveredWrite;
}

std::int32_t FSH_takeWriteError()
{
    const std::int32_t seen = s_writeErrorSeen.exchange(0);
    return s_writeErrorPending.load() != 0 ? 1 : seen;
}

bool FSH_closeWrittenStream(std::FILE* stream, const char* name)
{
    if (stream == nullptr) {
        return false;
    }
    errno = 0;
    int error = 0;
    // A write that failed earlier leaves the stream's error indicator set.
    if (std::fflush(stream) != 0 || std::ferror(stream) != 0) {
        error = errno != 0 ? errno : EIO;
    }
    if (std::fclose(stream) != 0 && error == 0) {
        error = errno != 0 ? errno : EIO;
    }
    FSH_noteWrite(error, name);
    return error == 0;
}

std::int32_t FSH_getWriteError()
{
    return s_writeErrorPending.load();
}

std::uint32_t FSH_getFileSize(FSH_Handle handle)
{
    struct stat status;
    if (handle == nullptr || ::fstat(descriptorOf(handle), &status) != 0) {
        return 0;
    }
    return static_cast<std::uint32_t>(status.st_size);
}

std::uint32_t FSH_getStreamSize(std::FILE* stream)
{
    struct stat status;
    if (stream == nullptr) {
        return 0;
    }
    std::fflush(stream);
    if (::fstat(::fileno(stream), &status) != 0) {
        return 0;
    }
    return static_cast<std::uint32_t>(status.st_size);
}

bool FSH_getFileTimes(FSH_Handle handle, OSH_LocalTime* creation, OSH_LocalTime* lastAccess,
                      OSH_LocalTime* lastWrite)
{
    int descriptor = descriptorOf(handle);
    struct statx status;
    if (descriptor < 0 ||
        ::statx(descriptor, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &status) != 0) {
        return false;
    }
    if (creation != nullptr) {
        const struct statx_timestamp& birth = (status.stx_mask & STATX_BTIME) != 0 ? status.stx_btime : status.stx_ctime;
        zel::hw::toLocalTime(birth.tv_sec, static_cast<std::int32_t>(birth.tv_nsec), *creation);
    }
    if (lastAccess != nullptr) {
        zel::hw::toLocalTime(status.stx_atime.tv_sec, static_cast<std::int32_t>(status.stx_atime.tv_nsec),
                                  *lastAccess);
    }
    if (lastWrite != nullptr) {
        zel::hw::toLocalTime(status.stx_mtime.tv_sec, static_cast<std::int32_t>(status.stx_mtime.tv_nsec),
                                  *lastWrite);
    }
    return true;
}

bool FSH_setFileTimes(FSH_Handle handle, const OSH_LocalTime*, const OSH_LocalTime* lastAccess,
                      const OSH_LocalTime* lastWrite)
{
    int descriptor = descriptorOf(handle);
    if (descriptor < 0) {
        return false;
    }
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1] = times[0];
    if ((lastAccess != nullptr && !zel::hw::fromLocalTime(*lastAccess, times[0])) ||
        (lastWrite != nullptr && !zel::hw::fromLocalTime(*lastWrite, times[1]))) {
        return false;
    }
    return ::futimens(descriptor, times) == 0;
}

bool FSH_getOpenFileInfo(FSH_Handle handle, FSH_FileInformation& information)
{
    struct stat status;
    if (handle == nullptr || ::fstat(descriptorOf(handle), &status) != 0) {
        return false;
    }
    fillInformation(status, information);
    return true;
}

bool FSH_getFileInfo(const char* path, FSH_FileInformation& information)
{
    FSH_Handle handle = FSH_open(path, 5);
    if (handle == nullptr) {
        return false;
    }
    bool filled = FSH_getOpenFileInfo(handle, information);
    FSH_close(handle);
    return filled;
}

bool FSH_deleteFile(const char* path)
{
    const std::string native = zel::hw::fsh::resolve(path);
    return !isHeldOpen(native) && ::unlink(native.c_str()) == 0;
}

bool FSH_renameFile(const char* oldPath, const char* newPath)
{
    std::string from = zel::hw::fsh::resolve(oldPath);
    std::string to = zel::hw::fsh::resolveForCreation(newPath);
    if (isHeldOpen(from)) {
        return false;
    }
    if (to == from) {
        // The new name matches the old one but for the letter case: the
        // entry takes the new name as written.
        to = zel::hw::fsh::sameFolderName(from, newPath);
        if (to == from) {
            return FSH_exists(oldPath);
        }
    }
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // The file system cannot rename without replacing: a hard link fails on
    // an existing target, and the old name goes after the new one is there.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    return ::unlink(from.c_str()) == 0;
}

std::uint16_t FSH_getAttributes(const char* path)
{
    std::string native = zel::hw::fsh::resolve(path);
    struct stat status;
    if (::stat(native.c_str(), &status) != 0) {
        return FSH_ATTRIBUTE_MASK;
    }
    std::size_t slash = native.find_last_of('/');
    return zel::hw::fsh::attributesOf(slash == std::string::npos ? native : native.substr(slash + 1), status);
}

bool FSH_setAttributes(const char* path, std::uint16_t attributes)
{
    std::string native = zel::hw::fsh::resolve(path);
    struct stat status;
    if (::stat(native.c_str(), &status) != 0) {
        return false;
    }
    mode_t mode = status.st_mode & 07777;
    if ((attributes & FSH_ATTRIBUTE_READONLY) != 0) {
        mode &= static_cast<mode_t>(~(S_IWUSR | S_IWGRP | S_IWOTH));
    } else {
        mode |= S_IWUSR;
    }
    return ::chmod(native.c_str(), mode) == 0;
}

bool FSH_exists(const char* path)
{
    struct stat status;
    return ::stat(zel::hw::fsh::resolve(path).c_str(), &status) == 0;
}

bool FSH_isDirectory(const char* path)
{
    const std::string native = zel::hw::fsh::resolve(path);
    struct stat status;
    // A path that ends with a separator names a folder and is followed; a
    // symbolic link met by name is not a folder (walks never leave the tree).
    if (!native.empty() && native.back() == '/') {
        return ::stat(native.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    }
    return zel::hw::fsh::statNoFollow(native.c_str(), status) && S_ISDIR(status.st_mode);
}

std::string FSH_getNativePath(const char* path)
{
    return zel::hw::fsh::resolve(path);
}

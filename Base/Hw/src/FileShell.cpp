// Forwarding of the file-shell facade.
#include "Hw/FileShell.h"

#include "ZelBasic/Singleton.h"

namespace zel::hw {

FileShell* FileShell::instance()
{
    return Singleton<FileShell>::getInstance();
}

int FileShell::FSH_formatDrive(char driveLetter, IFormatProgress* progress)
{
    return ::FSH_formatDrive(driveLetter, progress);
}

int FileShell::FSH_setCurrentDirectory(const char* path)
{
    return ::FSH_setCurrentDirectory(path);
}

bool FileShell::FSH_listFileInfos(ZelList<ZelFileData>& entries, const char* pattern, std::uint16_t mask)
{
    return ::FSH_listFileInfos(entries, pattern, mask);
}

bool FileShell::FSH_listFileNames(ZelList<ZelString>& names, const char* pattern, bool withDate, bool withTime, bool sorted)
{
    return ::FSH_listFileNames(names, pattern, withDate, withTime, sorted);
}

bool FileShell::FSH_printFileNames(ZelText& sink, const char* pattern, bool withDate, bool withTime)
{
    return ::FSH_printFileNames(sink, pattern, withDate, withTime);
}

std::uint32_t FileShell::FSH_getFileSize(FSH_Handle handle)
{
    return ::FSH_getFileSize(handle);
}

std::uint32_t FileShell::FSH_getStreamSize(std::FILE* stream)
{
    return ::FSH_getStreamSize(stream);
}

std::uint32_t FileShell::FSH_getAllocatedSize(const char* path, std::uint32_t size)
{
    return ::FSH_getAllocatedSize(path, size);
}

bool FileShell::FSH_getDiskSizeMB(const char* rootPath, double& sizeMB)
{
    return ::FSH_getDiskSizeMB(rootPath, sizeMB);
}

bool FileShell::FSH_getDiskFreeMB(const char* rootPath, double& freeMB)
{
    return ::FSH_getDiskFreeMB(rootPath, freeMB);
}

bool FileShell::FSH_deleteFile(const char* path)
{
    return ::FSH_deleteFile(path);
}

bool FileShell::FSH_renameFile(const char* oldPath, const char* newPath)
{
    return ::FSH_renameFile(oldPath, newPath);
}

bool FileShell::FSH_createDirectory(const char* path)
{
    return ::FSH_createDirectory(path);
}

bool FileShell::FSH_removeDirectory(const char* path, bool recursive)
{
    return ::FSH_removeDirectory(path, recursive);
}

bool FileShell::FSH_getDiskSerial(int disk, ZelString& serial)
{
    return ::FSH_getDiskSerial(disk, serial);
}

bool FileShell::FSH_getDiskName(int disk, ZelString& name)
{
    return ::FSH_getDiskName(disk, name);
}

bool FileShell::FSH_setDiskName(int disk, const ZelString& name)
{
    return ::FSH_setDiskName(disk, name);
}

std::uint16_t FileShell::FSH_getAttributes(const char* path)
{
    return ::FSH_getAttributes(path);
}

bool FileShell::FSH_setAttributes(const char* path, std::uint16_t attributes)
{
    return ::FSH_setAttributes(path, attributes);
}

FSH_Handle FileShell::FSH_open(const char* path, int mode)
{
    return ::FSH_open(path, mode);
}

bool FileShell::FSH_close(FSH_Handle handle)
{
    return ::FSH_close(handle);
}

std::int32_t FileShell::FSH_write(FSH_Handle handle, const void* data, std::int32_t count)
{
    return ::FSH_write(handle, data, count);
}

std::int32_t FileShell::FSH_read(FSH_Handle handle, void* buffer, std::int32_t count)
{
    return ::FSH_read(handle, buffer, count);
}

bool FileShell::FSH_getFileTimes(FSH_Handle handle, OSH_LocalTime* creation, OSH_LocalTime* lastAccess, OSH_LocalTime* lastWrite)
{
    return ::FSH_getFileTimes(handle, creation, lastAccess, lastWrite);
}

bool FileShell::FSH_setFileTimes(FSH_Handle handle, const OSH_LocalTime* creation, const OSH_LocalTime* lastAccess, const OSH_LocalTime* lastWrite)
{
    return ::FSH_setFileTimes(handle, creation, lastAccess, lastWrite);
}

bool FileShell::FSH_getCurrentDirectory(ZelString& directory)
{
    return ::FSH_getCurrentDirectory(directory);
}

bool FileShell::FSH_isDirectory(const char* path)
{
    return ::FSH_isDirectory(path);
}

bool FileShell::FSH_exists(const char* path)
{
    return ::FSH_exists(path);
}

bool FileShell::FSH_countFiles(std::int32_t& counter, const char* pattern, std::uint16_t mask)
{
    return ::FSH_countFiles(counter, pattern, mask);
}

bool FileShell::FSH_listDirectories(ZelList<ZelFileData>& entries, const char* pattern, std::uint16_t mask)
{
    return ::FSH_listDirectories(entries, pattern, mask);
}

bool FileShell::FSH_getOpenFileInfo(FSH_Handle handle, FSH_FileInformation& information)
{
    return ::FSH_getOpenFileInfo(handle, information);
}

bool FileShell::FSH_getFileInfo(const char* path, FSH_FileInformation& information)
{
    return ::FSH_getFileInfo(path, information);
}

std::string FileShell::FSH_getNativePath(const char* path)
{
    return ::FSH_getNativePath(path);
}

} // namespace zel::hw

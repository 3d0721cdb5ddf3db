// zel::hw::FileShell: the process-wide facade of the file shell. The
// framework's file classes call the file system through a pointer to this
// interface, so that another platform (or a test) can supply another
// implementation. Every operation forwards one to one to the FSH_ function
// of the same name (see Hw/file_shell.h); the facade holds no state.
#ifndef HW_FILESHELL_H
#define HW_FILESHELL_H

#include <cstdint>
#include <cstdio>
#include <string>

#include "Hw/file_shell.h"

namespace zel::hw {

class IFileShell {
public:
    virtual ~IFileShell() = default;
    virtual int FSH_formatDrive(char driveLetter, IFormatProgress* progress) = 0;
    virtual int FSH_setCurrentDirectory(const char* path) = 0;
    virtual bool FSH_listFileInfos(ZelList<ZelFileData>& entries, const char* pattern, std::uint16_t mask) = 0;
    virtual bool FSH_listFileNames(ZelList<ZelString>& names, const char* pattern, bool withDate, bool withTime,
                                   bool sorted) = 0;
    virtual bool FSH_printFileNames(ZelText& sink, const char* pattern, bool withDate, bool withTime) = 0;
    virtual std::uint32_t FSH_getFileSize(FSH_Handle handle) = 0;
    virtual std::uint32_t FSH_getStreamSize(std::FILE* stream) = 0;
    virtual std::uint32_t FSH_getAllocatedSize(const char* path, std::uint32_t size) = 0;
    virtual bool FSH_getDiskSizeMB(const char* rootPath, double& sizeMB) = 0;
    virtual bool FSH_getDiskFreeMB(const char* rootPath, double& freeMB) = 0;
    virtual bool FSH_deleteFile(const char* path) = 0;
    virtual bool FSH_renameFile(const char* oldPath, const char* newPath) = 0;
    virtual bool FSH_createDirectory(const char* path) = 0;
    virtual bool FSH_removeDirectory(const char* path, bool recursive) = 0;
    virtual bool FSH_getDiskSerial(int disk, ZelString& serial) = 0;
    virtual bool FSH_getDiskName(int disk, ZelString& name) = 0;
    virtual bool FSH_setDiskName(int disk, const ZelString& name) = 0;
    virtual std::uint16_t FSH_getAttributes(const char* path) = 0;
    virtual bool FSH_setAttributes(const char* path, std::uint16_t attributes) = 0;
    virtual FSH_Handle FSH_open(const char* path, int mode) = 0;
    virtual bool FSH_close(FSH_Handle handle) = 0;
    virtual std::int32_t FSH_write(FSH_Handle handle, const void* data, std::int32_t count) = 0;
    virtual std::int32_t FSH_read(FSH_Handle handle, void* buffer, std::int32_t count) = 0;
    virtual bool FSH_getFileTimes(FSH_Handle handle, OSH_LocalTime* creation, OSH_LocalTime* lastAccess,
                                  OSH_LocalTime* lastWrite) = 0;
    virtual bool FSH_setFileTimes(FSH_Handle handle, const OSH_LocalTime* creation, const OSH_LocalTime* lastAccess,
                                  const OSH_LocalTime* lastWrite) = 0;
    virtual bool FSH_getCurrentDirectory(ZelString& directory) = 0;
    virtual bool FSH_isDirectory(const char* path) = 0;
    virtual bool FSH_exists(const char* path) = 0;
    virtual bool FSH_countFiles(std::int32_t& counter, const char* pattern, std::uint16_t mask) = 0;
    virtual bool FSH_listDirectories(ZelList<ZelFileData>& entries, const char* pattern, std::uint16_t mask) = 0;
    virtual bool FSH_getOpenFileInfo(FSH_Handle handle, FSH_FileInformation& information) = 0;
    virtual bool FSH_getFileInfo(const char* path, FSH_FileInformation& information) = 0;
    // The native name, for libraries that open files by path themselves.
    virtual std::string FSH_getNativePath(const char* path) = 0;
};

class FileShell : public IFileShell {
public:
    // The facade, created on first use under the singleton mutex; never
    // destroyed.
    static FileShell* instance();

    int FSH_formatDrive(char driveLetter, IFormatProgress* progress) override;
    int FSH_setCurrentDirectory(const char* path) override;
    bool FSH_listFileInfos(ZelList<ZelFileData>& entries, const char* pattern, std::uint16_t mask) override;
    bool FSH_listFileNames(ZelList<ZelString>& names, const char* pattern, bool withDate, bool withTime,
                           bool sorted) override;
    bool FSH_printFileNames(ZelText& sink, const char* pattern, bool withDate, bool withTime) override;
    std::uint32_t FSH_getFileSize(FSH_Handle handle) override;
    std::uint32_t FSH_getStreamSize(std::FILE* stream) override;
    std::uint32_t FSH_getAllocatedSize(const char* path, std::uint32_t size) override;
    bool FSH_getDiskSizeMB(const char* rootPath, double& sizeMB) override;
    bool FSH_getDiskFreeMB(const char* rootPath, double& freeMB) override;
    bool FSH_deleteFile(const char* path) override;
    bool FSH_renameFile(const char* oldPath, const char* newPath) override;
    bool FSH_createDirectory(const char* path) override;
    bool FSH_removeDirectory(const char* path, bool recursive) override;
    bool FSH_getDiskSerial(int disk, ZelString& serial) override;
    bool FSH_getDiskName(int disk, ZelString& name) override;
    bool FSH_setDiskName(int disk, const ZelString& name) override;
    std::uint16_t FSH_getAttributes(const char* path) override;
    bool FSH_setAttributes(const char* path, std::uint16_t attributes) override;
    FSH_Handle FSH_open(const char* path, int mode) override;
    bool FSH_close(FSH_Handle handle) override;
    std::int32_t FSH_write(FSH_Handle handle, const void* data, std::int32_t count) override;
    std::int32_t FSH_read(FSH_Handle handle, void* buffer, std::int32_t count) override;
    bool FSH_getFileTimes(FSH_Handle handle, OSH_LocalTime* creation, OSH_LocalTime* lastAccess,
                          OSH_LocalTime* lastWrite) override;
    bool FSH_setFileTimes(FSH_Handle handle, const OSH_LocalTime* creation, const OSH_LocalTime* lastAccess,
                          const OSH_LocalTime* lastWrite) override;
    bool FSH_getCurrentDirectory(ZelString& directory) override;
    bool FSH_isDirectory(const char* path) override;
    bool FSH_exists(const char* path) override;
    bool FSH_countFiles(std::int32_t& counter, const char* pattern, std::uint16_t mask) override;
    bool FSH_listDirectories(ZelList<ZelFileData>& entries, const char* pattern, std::uint16_t mask) override;
    bool FSH_getOpenFileInfo(FSH_Handle handle, FSH_FileInformation& information) override;
    bool FSH_getFileInfo(const char* path, FSH_FileInformation& information) override;
    std::string FSH_getNativePath(const char* path) override;
};

} // namespace zel::hw

#endif

// RamDisk: the process-wide file store in memory: up to 100 named files
// (names compared exactly) of 500-byte clusters. A file is addressed by name
// when it is opened and by its slot index afterwards. Nothing is ever
// written to a real disk; the contents live until the process ends.
//
// Every call takes the "RamDisk" mutex, reading and writing by index too:
// a slot belongs to the one file object that opened it, but listings read
// its byte count while it is written. Misuse is a failed check (source
// RamDisk) with a false, 0 or -1 answer; nothing throws.
#ifndef ZELGENERAL_FILE_RAMDISK_H
#define ZELGENERAL_FILE_RAMDISK_H

#include <cstdint>
#include <memory>

#include "ZelBasic/ZelFileData.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelSystemTime.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/file/RamDiskFile.h"

class ZelMutex;
class ZelText;

class RamDisk {
public:
    static constexpr std::int32_t kSlots = 100;

    // The process-wide RAM disk, created on first use under the singleton
    // mutex.
    static RamDisk* instance();

    RamDisk();
    ~RamDisk();
    RamDisk(const RamDisk&) = delete;
    RamDisk& operator=(const RamDisk&) = delete;

    // The slot index, or -1: a missing name read, an unsupported mode, or
    // all slots in use.
    std::int32_t open(const ZelString& name, int mode);
    bool close(std::int32_t index);
    bool remove(const ZelString& name);
    bool exists(const ZelString& name);
    std::int32_t getFileCount();
    bool listNames(ZelList<ZelString>& names, bool sorted);
    bool writeNames(ZelText& sink);
    // One entry per file, writable, with its size and the current time.
    bool listFileData(ZelList<ZelFileData>& entries);
    // Megabytes of all clusters ever made, and of the spare ones.
    bool getTotalSpace(double& megabytes);
    bool getFreeSpace(double& megabytes);

    bool readLine(std::int32_t index, char* buffer, std::int32_t size, bool keepNewline);
    bool readLine(std::int32_t index, ZelString& line, bool keepNewline);
    bool writeString(std::int32_t index, const char* text, bool newline);
    // The byte, or -1.
    int readChar(std::int32_t index);
    bool writeChar(std::int32_t index, unsigned char byte);
    std::int32_t getSize(std::int32_t index);
    bool isEndReached(std::int32_t index);
    std::int32_t write(std::int32_t index, const void* data, std::int32_t itemSize, std::int32_t itemCount);
    std::int32_t read(std::int32_t index, void* buffer, std::int32_t itemSize, std::int32_t itemCount);
    bool getTimes(std::int32_t index, ZelSystemTime* creation, ZelSystemTime* lastAccess, ZelSystemTime* lastWrite);
    bool setTimes(std::int32_t index, const ZelSystemTime* creation, const ZelSystemTime* lastAccess,
                  const ZelSystemTime* lastWrite);

private:
    // The slot in use with the name; -1 when none.
    std::int32_t find(const ZelString& name);

    std::unique_ptr<ZelMutex> m_mutex;
    RamDiskClusterPool m_pool;
    ZelVector<RamDiskFile> m_files;
};

#endif

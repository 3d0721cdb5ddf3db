// ZelFile: the file object of the framework, a ZelText stream bound to one
// ZelFileInfo, with the operations a stream lacks: size, CRC-32, file
// times, compression and copying. The kinds are ZelDiskFile (a disk
// folder), ZelRamFile (the RAM disk) and their 16-bit text forms
// ZelDiskFileUC and ZelRamFileUC.
//
// Open modes are the ZelText numbers; modes 3 and 7 (read and update) are
// refused by every kind. Misuse is a failed check answered with false or 0;
// nothing throws. A file object belongs to one thread at a time.
#ifndef ZELGENERAL_FILE_ZELFILE_H
#define ZELGENERAL_FILE_ZELFILE_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelSystemTime.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/file/StepPause.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace zel::file {

// Receives the running byte count of a copy.
class IFileCopyProgress {
public:
    virtual ~IFileCopyProgress() = default;
    virtual void setProgress(double bytes) = 0;
};

} // namespace zel::file

class ZelFile : public ZelText {
public:
    // A copy of info (with its facades) given the file type.
    ZelFile(const ZelFileInfo& info, ZelFileType type);
    ~ZelFile() override;
    ZelFile(const ZelFile&) = delete;
    ZelFile& operator=(const ZelFile&) = delete;

    using ZelText::close;

    void setCopyPauseInterval(int n) override;

    // Opens in mode 5 and closes again.
    bool isReadable();
    // Every byte of the file; false when it cannot be opened.
    bool readAll(ZelString& out);
    // The CRC-32 of the contents (the file is closed first and afterwards).
    // False, and crc 0, when the file cannot be read.
    bool getCrc32(std::uint32_t& crc);
    // False, both 0, when the file cannot be read.
    bool getChecksumAndSize(std::uint32_t& crc, std::uint32_t& size);
    // This file becomes a copy of the source, with the source's last-write
    // time. With lock, copies are serialised by "ZelFile.copyMutex". False
    // when the source cannot be read, or when writing or closing the copy
    // fails.
    bool copyFrom(ZelFile& source, bool lock);
    bool copyFromWithProgress(ZelFile& source, zel::file::IFileCopyProgress* progress, bool lock);

    // The size in bytes (low 32 bits); 0 when it cannot be found.
    virtual std::uint32_t getSize() = 0;
    // Local times; a null pointer leaves that time out.
    virtual bool getFileTime(ZelSystemTime* creation, ZelSystemTime* lastAccess, ZelSystemTime* lastWrite) = 0;
    virtual bool setFileTime(const ZelSystemTime* creation, const ZelSystemTime* lastAccess,
                             const ZelSystemTime* lastWrite) = 0;
    virtual bool supportsCompression() = 0;
    // Gzip into the name with ".gz" appended, and back.
    virtual bool compress() = 0;
    virtual bool decompress() = 0;

    const ZelFileInfo& getFileInfo() const { return m_fileInfo; }
    int getOpenMode() const { return m_openMode; }
    bool isOpen() const { return m_openMode != 0; }

    // The process-wide switch between block copies (512 bytes) and byte
    // copies (the default).
    static void setBlockCopy(bool on);
    static bool isBlockCopy();
    // Disk files open now and the most ever open at once.
    static std::int32_t getOpenFileCount();
    static std::int32_t getHighestOpenFileCount();

protected:
    // For the kinds: the open-file count, guarded by "ZelFile.noFilesMutex";
    // above 24 open files a failed check is reported.
    static void countFileIn();
    static void countFileOut();
    // Whether the file is open in a mode that fits the operation; otherwise
    // a failed check under the source, at closedLine for a closed file and
    // at modeLine for one open in another mode.
    bool checkOpen(bool modeFits, const char* source, int closedLine, int modeLine) const;

    ZelFileInfo m_fileInfo;
    std::int32_t m_openMode;
    zel::file::StepPause m_copyPause;

private:
    bool copyBlocks(ZelFile& source, zel::file::IFileCopyProgress* progress, double& total);
    bool copyBytes(ZelFile& source, zel::file::IFileCopyProgress* progress, double& total);
};

#endif

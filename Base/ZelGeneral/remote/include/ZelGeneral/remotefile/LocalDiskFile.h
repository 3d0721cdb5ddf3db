// zel::remotefile::LocalDiskFile: carries out other nodes' file requests on
// this node's disks and RAM disk. Open files are kept by id (ids from
// SingletonLocalDiskFileIDFactory) until they are closed; a file asked for
// in a text mode (1 to 4) is opened in the matching byte mode (5 to 8).
// Erase, size and times work on a fresh file object by description.
//
// Every description is confined to its disk: a disk or RAM file whose name
// has a ".." part, begins with a separator, carries a colon (a drive) or
// whose description is of another file type is refused without touching
// anything (open 0, the others their failure value).
//
// Not thread-safe: one thread (the remote file handler's) calls it; any
// thread may ask for the number of files open.
#ifndef ZELGENERAL_REMOTEFILE_LOCALDISKFILE_H
#define ZELGENERAL_REMOTEFILE_LOCALDISKFILE_H

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>

#include "ZelGeneral/file/ZelFile.h"
#include "ZelGeneral/remotefile/ILocalFile.h"

namespace zel::remotefile {

class LocalDiskFile : public ILocalFile {
public:
    LocalDiskFile() = default;
    LocalDiskFile(const LocalDiskFile&) = delete;
    LocalDiskFile& operator=(const LocalDiskFile&) = delete;
    // Closes the files still open.
    virtual ~LocalDiskFile();

    std::uint32_t open(const ZelFileInfo& file, const std::uint32_t* mode) override;
    void close(std::uint32_t id) override;
    // 0 for an id that is not open.
    std::int32_t read(std::uint32_t id, void* buffer, std::int32_t count) override;
    std::int32_t write(std::uint32_t id, const void* data, std::int32_t count) override;
    bool erase(const ZelFileInfo& file) override;
    std::uint32_t getFileSize(const ZelFileInfo& file) override;
    bool getFileTime(const ZelFileInfo& file, ZelSystemTime* creation, ZelSystemTime* lastAccess,
                     ZelSystemTime* lastWrite) override;
    bool setFileTime(const ZelFileInfo& file, const ZelSystemTime* creation, const ZelSystemTime* lastAccess,
                     const ZelSystemTime* lastWrite) override;

    // The number of files open through this object.
    std::size_t getOpenCount() const { return m_openCount.load(); }

    // True when the description stays inside its disk (see above).
    static bool isConfined(const ZelFileInfo& file);

private:
    std::shared_ptr<ZelFile> find(std::uint32_t id) const;

    std::map<std::uint32_t, std::shared_ptr<ZelFile>> m_files;
    // The size of m_files after its last change.
    std::atomic<std::size_t> m_openCount{0};
};

} // namespace zel::remotefile

#endif

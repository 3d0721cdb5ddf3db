// zel::remotefile::ILocalFile: this node's end of remote file access: the
// files that other nodes' requests open, read, write and close by a numeric
// id, and erase, size and times by file description.
#ifndef ZELGENERAL_REMOTEFILE_ILOCALFILE_H
#define ZELGENERAL_REMOTEFILE_ILOCALFILE_H

#include <cstdint>

#include "ZelBasic/ZelSystemTime.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace zel::remotefile {

class ILocalFile {
public:
    // The id of the opened file, 0 when it was not opened.
    virtual std::uint32_t open(const ZelFileInfo& file, const std::uint32_t* mode) = 0;
    virtual void close(std::uint32_t id) = 0;
    virtual std::int32_t read(std::uint32_t id, void* buffer, std::int32_t count) = 0;
    virtual std::int32_t write(std::uint32_t id, const void* data, std::int32_t count) = 0;
    virtual bool erase(const ZelFileInfo& file) = 0;
    virtual std::uint32_t getFileSize(const ZelFileInfo& file) = 0;
    virtual bool getFileTime(const ZelFileInfo& file, ZelSystemTime* creation, ZelSystemTime* lastAccess,
                             ZelSystemTime* lastWrite) = 0;
    virtual bool setFileTime(const ZelFileInfo& file, const ZelSystemTime* creation, const ZelSystemTime* lastAccess,
                             const ZelSystemTime* lastWrite) = 0;

protected:
    ~ILocalFile() = default;
};

} // namespace zel::remotefile

#endif

#include "ZelGeneral/file/GZip.h"

#include <string>

#include "Hw/FileShell.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace {

// The native path of a disk file; false for any other file or a name
// without a full path.
bool nativePath(const ZelFileInfo& info, std::string& path)
{
    if (info.getFileType() != FILE_TYPE_DISK) {
        return false;
    }
    ZelString full = info.getFullPath(false);
    if (full.isEmpty()) {
        return false;
    }
    path = zel::hw::FileShell::instance()->FSH_getNativePath(full);
    return true;
}

} // namespace

bool GZip::compress(const ZelFileInfo& source, const ZelFileInfo& destination)
{
    return compress(source, destination, kDefaultLevel);
}

bool GZip::compress(const ZelFileInfo& source, const ZelFileInfo& destination, int level)
{
    std::string from;
    std::string to;
    if (!nativePath(source, from) || !nativePath(destination, to)) {
        return false;
    }
    return m_gzip.compressFile(from.c_str(), to.c_str(), level);
}

bool GZip::decompress(const ZelFileInfo& source, const ZelFileInfo& destination)
{
    std::string from;
    std::string to;
    if (!nativePath(source, from) || !nativePath(destination, to)) {
        return false;
    }
    return m_gzip.decompressFile(from.c_str(), to.c_str());
}

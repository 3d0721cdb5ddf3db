#include "ZelGeneral/file/GZip.h"

#include <cctype>
#include <string>

#include "Hw/FileShell.h"
#include "Hw/file_shell.h"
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

// The native path of an unpacked file. One made anew is named as the file
// shell names what its opens create: upper-cased while the upper-case switch
// is on, so that a packed copy and a plain copy of a file end with the same
// name.
bool writtenPath(const ZelFileInfo& info, std::string& path)
{
    if (!nativePath(info, path)) {
        return false;
    }
    if (FSH_isUpperCaseNames() && !zel::hw::FileShell::instance()->FSH_exists(path.c_str())) {
        const std::size_t slash = path.rfind('/');
        for (std::size_t i = slash == std::string::npos ? 0 : slash + 1; i < path.size(); ++i) {
            path[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(path[i])));
        }
    }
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
    const bool done = m_gzip.compressFile(from.c_str(), to.c_str(), level);
    noteWriteResult(to);
    return done;
}

bool GZip::decompress(const ZelFileInfo& source, const ZelFileInfo& destination)
{
    std::string from;
    std::string to;
    if (!nativePath(source, from) || !writtenPath(destination, to)) {
        return false;
    }
    const bool done = m_gzip.decompressFile(from.c_str(), to.c_str());
    noteWriteResult(to);
    return done;
}

void GZip::noteWriteResult(const std::string& written) const
{
    if (m_gzip.getWriteResult() >= 0) {
        FSH_noteWrite(m_gzip.getWriteResult(), written.c_str());
    }
}

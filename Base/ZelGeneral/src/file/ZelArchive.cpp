#include "ZelGeneral/file/ZelArchive.h"

#include <string>

#include "Hw/FileShell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/GZipLib.h"

namespace {

constexpr int kLevel = 6;

// The native paths of the plain file and of its gzip file.
bool nativePaths(const ZelFileInfo& plain, const ZelFileInfo& packed, std::string& plainPath,
                 std::string& packedPath)
{
    if (plain.getFileType() != FILE_TYPE_DISK || packed.getFileType() != FILE_TYPE_DISK) {
        DebugInfo::reportAssert("ZelArchive", 30);
        return false;
    }
    ZelFileInfo gz(packed);
    ZelString name(packed.getName());
    name += ".gz";
    gz.setName(name, false);
    ZelString plainFull = plain.getFullPath(false);
    ZelString packedFull = gz.getFullPath(false);
    if (plainFull.isEmpty() || packedFull.isEmpty()) {
        return false;
    }
    zel::hw::IFileShell* shell = zel::hw::FileShell::instance();
    plainPath = shell->FSH_getNativePath(plainFull);
    packedPath = shell->FSH_getNativePath(packedFull);
    return true;
}

} // namespace

bool ZelArchive::compress(const ZelFileInfo& source, const ZelFileInfo& target)
{
    std::string plain;
    std::string packed;
    if (!nativePaths(source, target, plain, packed)) {
        return false;
    }
    GZipLib gzip;
    return gzip.compressFile(plain.c_str(), packed.c_str(), kLevel);
}

bool ZelArchive::decompress(const ZelFileInfo& source, const ZelFileInfo& target)
{
    std::string plain;
    std::string packed;
    if (!nativePaths(target, source, plain, packed)) {
        return false;
    }
    GZipLib gzip;
    return gzip.decompressFile(packed.c_str(), plain.c_str());
}

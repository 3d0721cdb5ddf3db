/*
 * Front end to TarArchive and GZip that adds the archive suffix to the caller's name. Packing
 * extends the target name with ".tar" or ".gz", and decompress() extends the source name instead.
 * Callers therefore pass plain names, and one description can serve as both source and target.
 */
#include "ZelGeneral/file/ZelArchive.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/file/GZip.h"
#include "ZelGeneral/file/TarArchive.h"

namespace {

// A copy of the description with the suffix appended to its name.
ZelFileInfo withSuffix(const ZelFileInfo& info, const char* suffix)
{
    ZelFileInfo copy(info);
    ZelString name(info.getName());
    name += suffix;
    copy.setName(name, false);
    return copy;
}

bool bothOnDisk(const ZelFileInfo& first, const ZelFileInfo& second)
{
    if (first.getFileType() != FILE_TYPE_DISK || second.getFileType() != FILE_TYPE_DISK) {
        DebugInfo::reportAssert("ZelArchive", 30);
        return false;
    }
    return true;
}

} // namespace

bool ZelArchive::createTarArchive(const ZelFileInfo& root, const ZelList<ZelFileInfo>& items,
                                  const ZelFileInfo& target)
{
    // No disk check is needed here, since TarArchive::create() tests both descriptions itself.
    TarArchive archive;
    return archive.create(root, withSuffix(target, ".tar"), items);
}

bool ZelArchive::compress(const ZelFileInfo& source, const ZelFileInfo& target)
{
    if (!bothOnDisk(source, target)) {
        return false;
    }
    GZip gzip;
    return gzip.compress(source, withSuffix(target, ".gz"));
}

bool ZelArchive::decompress(const ZelFileInfo& source, const ZelFileInfo& target)
{
    if (!bothOnDisk(source, target)) {
        return false;
    }
    GZip gzip;
    // With "a.txt" as source and target, this reads "a.txt.gz" and writes "a.txt".
    return gzip.decompress(withSuffix(source, ".gz"), target);
}

// TarArchive: writes a POSIX ustar archive of directory trees on a disk.
//
// The items are names relative to a root directory (wild cards allowed);
// each matching entry is archived, a directory first and then everything
// below it. Every entry is one header block (a path too long for the header
// is preceded by a long-name entry) and, for a file, its listed size in
// 512-byte blocks: a file that shrank since the listing is padded with
// zeros, one that grew is cut at the listed size. A file that cannot be
// opened is left out. After the entries come two zero blocks and zero
// blocks up to a whole record of 20 blocks (10240 bytes).
#ifndef ZELGENERAL_FILE_TARARCHIVE_H
#define ZELGENERAL_FILE_TARARCHIVE_H

#include <cstdint>
#include <memory>

#include "ZelBasic/ZelFileData.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/file/TarEntryHeader.h"
#include "ZelGeneral/file/ZelFileInfo.h"

class IDisk;
class ZelText;

// One archive entry: its name relative to the root (backslash separators)
// and the listing data it came from.
struct TarFileData {
    ZelFileInfo info;
    ZelFileData data;
};

class TarArchive {
public:
    TarArchive() = default;
    TarArchive(const TarArchive&) = delete;
    TarArchive& operator=(const TarArchive&) = delete;

    // Writes the tar file (created or emptied). False for a RAM-disk tar
    // file (a failed check), a tar file that cannot be opened, and any
    // write or close error.
    bool create(const ZelFileInfo& root, const ZelFileInfo& tarFile, const ZelList<ZelFileInfo>& items);

private:
    void writeArchive(ZelText& out, const ZelFileInfo& root, const ZelList<ZelFileInfo>& items);
    void collectEntries(const ZelFileInfo& root, const ZelString& pattern, ZelList<TarFileData>& entries);
    void writeEntry(ZelText& out, const ZelFileInfo& root, const TarFileData& entry);
    void writeHeader(ZelText& out);
    void writeFileData(ZelText& out, ZelText& in, std::uint32_t size);
    void writeBlock(ZelText& out, const void* block);

    TarEntryHeader m_header;
    std::shared_ptr<IDisk> m_disk;
    std::uint32_t m_blocks = 0;
    bool m_failed = false;
};

#endif

// ZelArchive: packs directory trees into tar files and compresses single
// disk files in gzip format. The gzip file is the target's name with ".gz"
// appended; compress packs the source into it, decompress expands it into
// the target. The tar file is the target's name with ".tar" appended. Disk
// files only (file type 0): any other is a failed check and false.
#ifndef ZELGENERAL_FILE_ZELARCHIVE_H
#define ZELGENERAL_FILE_ZELARCHIVE_H

#include "ZelBasic/ZelList.h"
#include "ZelGeneral/file/ZelFileInfo.h"

class ZelArchive {
public:
    // Writes target + ".tar" holding every item (names relative to the
    // root directory, wild cards allowed) and everything below the items
    // that are directories. False when the tar file cannot be written.
    static bool createTarArchive(const ZelFileInfo& root, const ZelList<ZelFileInfo>& items,
                                 const ZelFileInfo& target);
    static bool compress(const ZelFileInfo& source, const ZelFileInfo& target);
    static bool decompress(const ZelFileInfo& source, const ZelFileInfo& target);
};

#endif

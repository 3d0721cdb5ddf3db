// ZelArchive: gzip compression of disk files. The gzip file is the target's
// name with ".gz" appended; compress packs the source into it, decompress
// expands it into the target. Disk files only (file type 0): any other is a
// failed check and false.
#ifndef ZELGENERAL_FILE_ZELARCHIVE_H
#define ZELGENERAL_FILE_ZELARCHIVE_H

#include "ZelGeneral/file/ZelFileInfo.h"

class ZelArchive {
public:
    static bool compress(const ZelFileInfo& source, const ZelFileInfo& target);
    static bool decompress(const ZelFileInfo& source, const ZelFileInfo& target);
};

#endif

// GZip: the gzip compressor of disk files. The descriptions are turned into
// full paths of their disks and handed to GZipLib; compress writes the
// destination as a gzip file, decompress writes the plain destination from
// the gzip source. A description without a full path (an unsafe name, a
// disk without a folder) or of a RAM-disk file gives false. How the
// destination's writes ended goes to the file shell's data-disk error.
#ifndef ZELGENERAL_FILE_GZIP_H
#define ZELGENERAL_FILE_GZIP_H

#include <string>

#include "ZelBasic/GZipLib.h"
#include "ZelGeneral/file/FileCompressor.h"

class GZip : public FileCompressor {
public:
    bool compress(const ZelFileInfo& source, const ZelFileInfo& destination) override;
    // The level is clamped to 1..9.
    bool compress(const ZelFileInfo& source, const ZelFileInfo& destination, int level) override;
    bool decompress(const ZelFileInfo& source, const ZelFileInfo& destination) override;

private:
    void noteWriteResult(const std::string& written) const;

    GZipLib m_gzip;
};

#endif

#ifndef ZELGENERAL_FILE_FILECOMPRESSOR_H
#define ZELGENERAL_FILE_FILECOMPRESSOR_H

class ZelFileInfo;

// Compresses a file into another and decompresses it back; each operation
// answers whether it succeeded. GZip (file/GZip.h) implements it.
class FileCompressor {
public:
    static constexpr int kDefaultLevel = 6;

    virtual ~FileCompressor() = default;
    // Compresses with the default level.
    virtual bool compress(const ZelFileInfo& source, const ZelFileInfo& target) = 0;
    virtual bool compress(const ZelFileInfo& source, const ZelFileInfo& target, int level) = 0;
    virtual bool decompress(const ZelFileInfo& source, const ZelFileInfo& target) = 0;
};

#endif

// The file factory: a new file object of the kind that serves a file
// description (disk or RAM file, 16-bit text kind for format 1), so that
// owners of files need not know where the files live.
#ifndef ZELGENERAL_FILE_ZELFILEFACTORY_H
#define ZELGENERAL_FILE_ZELFILEFACTORY_H

#include <memory>

#include "ZelGeneral/file/ZelFile.h"

class IZelFileFactory {
public:
    virtual ~IZelFileFactory() = default;
    virtual std::shared_ptr<ZelFile> create(const ZelFileInfo& info) = 0;
};

class ZelFileFactory : public IZelFileFactory {
public:
    // A RAM file is built from the name alone; a disk file with a copy of
    // the description and a new IDisk.
    std::shared_ptr<ZelFile> create(const ZelFileInfo& info) override;
};

#endif

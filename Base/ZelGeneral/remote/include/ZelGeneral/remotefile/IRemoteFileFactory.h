// zel::remotefile::IRemoteFileFactory: file and disk objects for a file
// named on some node (a module number): a local one for this node, a
// remote one for any other. Nothing is sent while they are made.
#ifndef ZELGENERAL_REMOTEFILE_IREMOTEFILEFACTORY_H
#define ZELGENERAL_REMOTEFILE_IREMOTEFILEFACTORY_H

#include <memory>

#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelFile.h"
#include "ZelGeneral/remotefile/IMultiCopyRemoteFiles.h"

namespace zel::remotefile {

class IRemoteFileFactory {
public:
    virtual std::shared_ptr<ZelFile> createFile(const ZelFileInfo& file, long moduleNumber) = 0;
    // The multi-copy of the factory's transport.
    virtual IMultiCopyRemoteFiles* getMultiCopy() = 0;
    virtual std::shared_ptr<IDiskHandler> createDisk(long moduleNumber) = 0;

protected:
    ~IRemoteFileFactory() = default;
};

} // namespace zel::remotefile

#endif

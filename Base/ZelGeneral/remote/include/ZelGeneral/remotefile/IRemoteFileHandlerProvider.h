// zel::remotefile::IRemoteFileHandlerProvider: hands out the remote file
// access of one transport (the network or the CAN bus): its file
// operations and its multi-copy. Both stay the provider's.
#ifndef ZELGENERAL_REMOTEFILE_IREMOTEFILEHANDLERPROVIDER_H
#define ZELGENERAL_REMOTEFILE_IREMOTEFILEHANDLERPROVIDER_H

#include "ZelGeneral/remotefile/IMultiCopyRemoteFiles.h"
#include "ZelGeneral/remotefile/IRemoteFile.h"

namespace zel::remotefile {

class IRemoteFileHandlerProvider {
public:
    virtual IRemoteFile* getRemoteFile() = 0;
    virtual IMultiCopyRemoteFiles* getMultiCopy() = 0;

protected:
    ~IRemoteFileHandlerProvider() = default;
};

} // namespace zel::remotefile

#endif

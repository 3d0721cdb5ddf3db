// zel::remotefile::RemoteFileFactory: the remote file factory over one
// provider (the network's or the CAN bus's). A file of this node's module
// number is the local file of the file factory; any other is a
// ZelRemoteFile over the provider's IRemoteFile. The disk is always the
// RemoteDiskHandler of the module, also for this node. Cheap: often made on
// the stack around one use.
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILEFACTORY_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILEFACTORY_H

#include "ZelGeneral/remotefile/IRemoteFileFactory.h"
#include "ZelGeneral/remotefile/IRemoteFileHandlerProvider.h"

namespace zel::remotefile {

class RemoteFileFactory : public IRemoteFileFactory {
public:
    // The provider is not owned and outlives the factory.
    explicit RemoteFileFactory(IRemoteFileHandlerProvider* provider);

    std::shared_ptr<ZelFile> createFile(const ZelFileInfo& file, long moduleNumber) override;
    IMultiCopyRemoteFiles* getMultiCopy() override;
    std::shared_ptr<IDiskHandler> createDisk(long moduleNumber) override;

private:
    IRemoteFileHandlerProvider* m_provider;
};

} // namespace zel::remotefile

#endif

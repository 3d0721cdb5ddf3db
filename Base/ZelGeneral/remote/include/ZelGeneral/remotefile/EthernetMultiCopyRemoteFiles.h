// zel::remotefile::EthernetMultiCopyRemoteFiles: the network's multi-copy:
// the local file copied to the same destination on each node in turn,
// through the remote files of a RemoteFileFactory over the provider. The
// compress flag is ignored. The first failing node ends the copy with
// false; the nodes done before keep their copies, later ones are not
// touched. The destination's directory (the name before its last
// backslash) is created on each node first; with a progress scaling the
// scaling runs from 0 to the source size times the number of nodes, the
// k-th node starting at k times the size.
#ifndef ZELGENERAL_REMOTEFILE_ETHERNETMULTICOPYREMOTEFILES_H
#define ZELGENERAL_REMOTEFILE_ETHERNETMULTICOPYREMOTEFILES_H

#include "ZelGeneral/remotefile/IMultiCopyRemoteFiles.h"
#include "ZelGeneral/remotefile/IRemoteFileHandlerProvider.h"

namespace zel::remotefile {

class EthernetMultiCopyRemoteFiles : public IMultiCopyRemoteFiles {
public:
    // The provider is not owned (the network provider gives itself).
    explicit EthernetMultiCopyRemoteFiles(IRemoteFileHandlerProvider* provider);

    bool copy(const ZelFileInfo& source, const ZelList<long int>& targets, const ZelFileInfo& destination,
              bool compress, IDbLinearScaling* progress) override;

private:
    IRemoteFileHandlerProvider* m_provider;
};

} // namespace zel::remotefile

#endif

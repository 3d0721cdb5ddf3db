// zel::remotefile::RemoteDiskHandler: the disk of another node as far as it
// can be reached over an IRemoteFile: directories are created there (one
// directory-create request); every other operation throws its exception of
// RemoteDiskExceptions.h before anything is sent.
#ifndef ZELGENERAL_REMOTEFILE_REMOTEDISKHANDLER_H
#define ZELGENERAL_REMOTEFILE_REMOTEDISKHANDLER_H

#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/remotefile/IRemoteFile.h"

namespace zel::remotefile {

class RemoteDiskHandler : public IDiskHandler {
public:
    // The remote file access is not owned.
    RemoteDiskHandler(IRemoteFile* remote, long moduleNumber);

    ZEL_DISK_HANDLER_OPERATIONS(, override);

private:
    IRemoteFile* m_remote;
    long m_moduleNumber;
};

} // namespace zel::remotefile

#endif

// zel::remotefile::IRemoteFileLoad: whole files copied between this node
// and other nodes. The progress scaling (may be null) gets the raw range 0
// to the size copied and the bytes copied so far.
#ifndef ZELGENERAL_REMOTEFILE_IREMOTEFILELOAD_H
#define ZELGENERAL_REMOTEFILE_IREMOTEFILELOAD_H

#include "ZelBasic/ZelList.h"
#include "ZelGeneral/file/ZelFileInfo.h"

class IDbLinearScaling;

namespace zel::remotefile {

class IRemoteFileLoad {
public:
    virtual ~IRemoteFileLoad() = default;
    // True when the remote file holds a copy of the local file.
    virtual bool copyToRemote(const ZelFileInfo& local, long moduleNumber, const ZelFileInfo& remote,
                              IDbLinearScaling* progress) = 0;
    // The result of the multi-copy of the load's transport.
    virtual bool copyToRemotes(const ZelFileInfo& local, const ZelList<long int>& moduleNumbers,
                               const ZelFileInfo& remote, IDbLinearScaling* progress) = 0;
    // True when the local file holds a copy of the remote file.
    virtual bool copyFromRemote(const ZelFileInfo& local, long moduleNumber, const ZelFileInfo& remote,
                                IDbLinearScaling* progress) = 0;
};

} // namespace zel::remotefile

#endif

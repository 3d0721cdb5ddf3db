// zel::remotefile::RemoteFileLoad: file copies over a remote file factory.
//
// A copy to a remote name with directories in front of the file name
// creates them on the module first (one recursive request); a failure ends
// the copy before any file is opened. With the compress flag, and when the
// source, the target and a local file of the remote kind all support it,
// the copy goes through the packed files (the name with ".gz"): the
// sending side packs, the packed file is copied, on success the receiving
// side unpacks and removes its packed file; the sending side's packed file
// is removed in every case, and the target gets the source's last-write
// time. A failed pack ends the copy with false (no plain copy instead).
// Otherwise the file is copied plainly. A remote open that times out
// throws RequestTimeoutException out of the copy.
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILELOAD_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILELOAD_H

#include "ZelGeneral/remotefile/IRemoteFileFactory.h"
#include "ZelGeneral/remotefile/IRemoteFileLoad.h"

namespace zel::remotefile {

class RemoteFileLoad : public IRemoteFileLoad {
public:
    // The factory is not owned and outlives the load.
    RemoteFileLoad(IRemoteFileFactory* factory, bool compress);

    bool copyToRemote(const ZelFileInfo& local, long moduleNumber, const ZelFileInfo& remote,
                      IDbLinearScaling* progress) override;
    bool copyToRemotes(const ZelFileInfo& local, const ZelList<long int>& moduleNumbers, const ZelFileInfo& remote,
                       IDbLinearScaling* progress) override;
    bool copyFromRemote(const ZelFileInfo& local, long moduleNumber, const ZelFileInfo& remote,
                        IDbLinearScaling* progress) override;

    // The description of file with ".gz" appended to its name, the whole
    // name upper-cased when upperCase is set.
    static ZelFileInfo packedName(const ZelFileInfo& file, bool upperCase = false);
    // The directory in front of the last backslash of the name; false when
    // the name has none.
    static bool directoryOf(const ZelFileInfo& file, ZelFileInfo& directory);

private:
    // The copy of either direction: to the remote file from the local one,
    // or back.
    bool copyBetween(const ZelFileInfo& local, long moduleNumber, const ZelFileInfo& remote, bool toRemote,
                     IDbLinearScaling* progress);

    IRemoteFileFactory* m_factory;
    bool m_compress;
};

} // namespace zel::remotefile

#endif

// zel::remotefile::CanMultiCopyRemoteFiles: the CAN bus's multi-copy: the
// destination is opened on every module (its directory created first when
// the name has one), then the data goes once to all of them in one
// broadcast download, each module at its own file channel (sub-index 12).
// With the compress flag, and when both file kinds support it, the source
// is packed locally into its ".gz" file, that is sent to destination.gz and
// each module unpacks it and erases destination.gz; the local ".gz" is
// removed afterwards. After a successful copy each module's file gets the
// source's last-write time.
//
// A module that cannot open the destination ends the copy before any data
// is sent, with every file opened so far closed. After a failed broadcast
// every opened file is closed, destination.gz is erased on every module and
// the local ".gz" removed; nothing is unpacked and no time is set, so a
// partial file never replaces the old one. The result is the broadcast's.
#ifndef ZELGENERAL_REMOTEFILE_CANMULTICOPYREMOTEFILES_H
#define ZELGENERAL_REMOTEFILE_CANMULTICOPYREMOTEFILES_H

#include "ZelGeneral/remotefile/CanFileHandler.h"
#include "ZelGeneral/remotefile/IMultiCopyRemoteFiles.h"

namespace zel {
namespace can_open {
class ICanOpenSDOClientBroadcastLoad;
}

namespace remotefile {

class CanMultiCopyRemoteFiles final : public IMultiCopyRemoteFiles {
public:
    // Neither is owned.
    CanMultiCopyRemoteFiles(CanFileHandler& files, can_open::ICanOpenSDOClientBroadcastLoad& broadcast);

    bool copy(const ZelFileInfo& source, const ZelList<long int>& targets, const ZelFileInfo& destination,
              bool compress, IDbLinearScaling* progress) override;

private:
    CanFileHandler& m_files;
    can_open::ICanOpenSDOClientBroadcastLoad& m_broadcast;
};

} // namespace remotefile
} // namespace zel

#endif

// helvikbase::fbd::SDODownLoadFBDObserver: the observer of the download
// object 0x2010:0 of a simulated IoT2 module. When the module's SDO server
// task has completed a download into the object's file, the observer reads
// the whole file, removes it and dispatches its bytes as one
// HelvikFbdCommandEvent (net, module number) through the FBD dispatcher.
//
// A file that is not there or does not open produces nothing and stays; a
// file longer than 65535 bytes, more than one command can be, is removed
// unread and refused with a failed check, so no buffer of its size is
// made. The file is the RAM-disk file the set-up named for the object
// (FbdTransferFile). Runs on the server task's thread.
#ifndef HELVIKBASE_FBD_SDODOWNLOADFBDOBSERVER_H
#define HELVIKBASE_FBD_SDODOWNLOADFBDOBSERVER_H

#include <cstdint>

#include "HelvikBase/fbd/FbdTransferFile.h"
#include "ZelGeneral/canopen/CanOpenServerObserver.h"
#include "ZelGeneral/event/IEventDispatcher.h"

namespace helvikbase::fbd {

class SDODownLoadFBDObserver : public zel::can_open::CanOpenServerObserver {
public:
    // The dispatcher is not owned.
    SDODownLoadFBDObserver(std::uint16_t net, std::int32_t moduleNumber, zel::events::IEventDispatcher& dispatcher,
                           const ZelFileInfo& file);

    void transferDone(const zel::can_open::CanOpenServerDictionaryItem& entry) override;
    void transferFailed(const zel::can_open::CanOpenServerDictionaryItem& entry) override;

private:
    FbdTransferFile m_file;
    std::uint16_t m_net;
    std::int32_t m_moduleNumber;
    zel::events::IEventDispatcher& m_dispatcher;
};

} // namespace helvikbase::fbd

#endif

// zel::can_open::ICanOpenBroadcastFile: sends one file to several modules
// of a net at once through the SDO broadcast load. Made for one transfer
// from a broadcast entry and the download entry that names the file on the
// modules, found by their database item ids.
#ifndef ZELGENERAL_CANOPEN_ICANOPENBROADCASTFILE_H
#define ZELGENERAL_CANOPEN_ICANOPENBROADCASTFILE_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/canopen/CanOpenFileTransfer.h"

namespace zel::can_open {

class ICanOpenBroadcastFile : public CanOpenFileTransfer {
public:
    ICanOpenBroadcastFile(std::int32_t broadcastItemId, std::int32_t downloadItemId,
                          const CanOpenFileTransferParts& parts = CanOpenFileTransferParts());

    // Sends the local file to the other file on every target module.
    bool broadcast(const ZelString& file, const ZelList<std::int32_t>& modules, const ZelString& otherFile);

private:
    CanOpenBroadcastDictionaryItem* m_broadcast;
    CanOpenClientDictionaryItem* m_download;
};

} // namespace zel::can_open

#endif

// zel::can_open::ICanOpenDownloadFile: sends a file, or a block of bytes
// held in memory, to a module through the SDO client. Made for one transfer
// from one download entry (memory transfers) or two (file transfers: the
// first entry carries the destination file name, the second the data),
// found by the entries' database item ids.
#ifndef ZELGENERAL_CANOPEN_ICANOPENDOWNLOADFILE_H
#define ZELGENERAL_CANOPEN_ICANOPENDOWNLOADFILE_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/canopen/CanOpenFileTransfer.h"

namespace zel::can_open {

class ICanOpenDownloadFile : public CanOpenFileTransfer {
public:
    explicit ICanOpenDownloadFile(std::int32_t itemId,
                                  const CanOpenFileTransferParts& parts = CanOpenFileTransferParts());
    ICanOpenDownloadFile(std::int32_t firstItemId, std::int32_t secondItemId,
                         const CanOpenFileTransferParts& parts = CanOpenFileTransferParts());

    // Sends the local source file to the destination file on the module;
    // a time-out of -1 (ms) keeps the SDO client's download time-out.
    // Both entries are needed; answers the transfer's outcome.
    bool download(const ZelString& destinationFile, std::int32_t module, const ZelString& sourceFile,
                  std::int32_t timeoutMs = -1);

    // Sends count bytes through a temporary RAM-disk file with the first
    // entry.
    bool downloadData(const std::uint8_t* bytes, std::uint32_t count, std::int32_t module,
                      std::int32_t timeoutMs = -1);

private:
    CanOpenClientDictionaryItem* m_first;
    CanOpenClientDictionaryItem* m_second;
};

} // namespace zel::can_open

#endif

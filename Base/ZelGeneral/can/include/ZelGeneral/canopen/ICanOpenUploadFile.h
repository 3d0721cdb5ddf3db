// zel::can_open::ICanOpenUploadFile: fetches a file of a module, or its
// contents into memory, through the SDO client. Made for one transfer from
// an upload entry (found by its control item id) and, for file transfers,
// the download entry that names the file on the module.
#ifndef ZELGENERAL_CANOPEN_ICANOPENUPLOADFILE_H
#define ZELGENERAL_CANOPEN_ICANOPENUPLOADFILE_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/canopen/CanOpenFileTransfer.h"

namespace zel::can_open {

class ICanOpenUploadFile : public CanOpenFileTransfer {
public:
    explicit ICanOpenUploadFile(std::int32_t uploadItemId,
                                const CanOpenFileTransferParts& parts = CanOpenFileTransferParts());
    ICanOpenUploadFile(std::int32_t uploadItemId, std::int32_t downloadItemId,
                       const CanOpenFileTransferParts& parts = CanOpenFileTransferParts());

    // Fetches the source file of the module into the local destination
    // file. Both entries are needed.
    bool upload(const ZelString& destinationFile, std::int32_t module, const ZelString& sourceFile);

    // Fetches into the buffer of room bytes through a temporary RAM-disk
    // file: the number of bytes, or -1 on failure or when the data does not
    // fit (the buffer is then left untouched).
    std::int32_t uploadData(std::uint8_t* buffer, std::uint32_t room, std::int32_t module);

private:
    CanOpenClientDictionaryItem* m_upload;
    CanOpenClientDictionaryItem* m_download;
};

} // namespace zel::can_open

#endif

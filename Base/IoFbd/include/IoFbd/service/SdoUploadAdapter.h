// SdoUploadAdapter: the block uploader of the FBD service, over the SDO
// client's upload of a file into memory (ICanOpenUploadFile) with the file
// id set before.
#ifndef IOFBD_SERVICE_SDOUPLOADADAPTER_H
#define IOFBD_SERVICE_SDOUPLOADADAPTER_H

#include <cstdint>

#include "IoFbd/service/IoUploader.h"

namespace zel::iofbd {

class SdoUploadAdapter : public detail::IBlockUploader {
public:
    SdoUploadAdapter() : m_fileId(-1) {}
    virtual ~SdoUploadAdapter() = default;

    void setFileId(std::int32_t fileId) override { m_fileId = fileId; }
    // The bytes received from the address's node, or -1 when the id names
    // no upload channel, the transfer fails or the file exceeds the room.
    std::int32_t upload(const FbdIoAddress& address, std::uint8_t* buffer, std::size_t room) override;

private:
    std::int32_t m_fileId;
};

} // namespace zel::iofbd

#endif

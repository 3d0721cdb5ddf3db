/*
 * Uploads the file of the current m_fileId into the caller's buffer; of the address, only the node
 * is used.
 */
#include "IoFbd/service/SdoUploadAdapter.h"

#include "ZelGeneral/canopen/ICanOpenUploadFile.h"

namespace zel::iofbd {

std::int32_t SdoUploadAdapter::upload(const FbdIoAddress& address, std::uint8_t* buffer, std::size_t room)
{
    zel::can_open::ICanOpenUploadFile file(m_fileId);
    return file.uploadData(buffer, static_cast<std::uint32_t>(room), address.node);
}

} // namespace zel::iofbd

// detail::IoUploader: fetches, for one I/O module, the version of its FBD
// runtime (once) and the blocks of FBD messages it collected, and hands each
// message of a block as an event to every dispatcher that asked for the
// module's messages, in the order they were added.
//
// SDO file ids by location (0 central, other local):
//     version        -110080 / -110082   6 bytes
//     message block  -110076 / -110078   at most 30000 bytes
//
// Every uploader of the process shares one 30000-byte buffer and the block
// uploader, so all their operations must run on one thread (the FBD
// service's). A block that ends in a part of a message hands on every whole
// message and reports the trailing part once (a failed check); an unknown
// message type ends the block with detail::RegistryException.
#ifndef IOFBD_SERVICE_IOUPLOADER_H
#define IOFBD_SERVICE_IOUPLOADER_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "IoFbd/messages/FbdIoAddress.h"
#include "IoFbd/messages/FbdVersion.h"
#include "IoFbd/service/IoUploadException.h"

namespace zel {
namespace events {
class IEventDispatcher;
}
namespace iofbd {

class IMessageFactory;
class IMessageEventFactory;

namespace detail {

// The transfer of one SDO file from a module: setFileId, then upload, back
// to back. upload answers the bytes received, or a negative number on
// failure (also for a file larger than the room).
class IBlockUploader {
public:
    virtual void setFileId(std::int32_t fileId) = 0;
    virtual std::int32_t upload(const FbdIoAddress& address, std::uint8_t* buffer, std::size_t room) = 0;

protected:
    ~IBlockUploader() = default;
};

class IoUploader {
public:
    static constexpr std::size_t kBlockSize = 30000;
    static constexpr std::int32_t kCentralVersionId = -110080;
    static constexpr std::int32_t kLocalVersionId = -110082;
    static constexpr std::int32_t kCentralBlockId = -110076;
    static constexpr std::int32_t kLocalBlockId = -110078;

    // None of the three is owned; a null one throws AssertNotNullFailure
    // ("pBlockUploader", "pMsgFactory", "pMsgEventFactory").
    IoUploader(const FbdIoAddress& address, IBlockUploader* pBlockUploader, IMessageFactory* pMsgFactory,
               IMessageEventFactory* pMsgEventFactory);
    IoUploader(const IoUploader&) = delete;
    IoUploader& operator=(const IoUploader&) = delete;

    // Appended when not null and not yet listed.
    void addDispatcher(zel::events::IEventDispatcher* dispatcher);
    // Removes its first entry.
    void removeDispatcher(zel::events::IEventDispatcher* dispatcher);
    bool hasDispatchers() const { return !m_dispatchers.empty(); }

    // The version, uploaded on the first call that succeeds; a failed
    // upload throws IoUploadException and is tried again next time.
    const FbdVersion& getVersion();
    // Without dispatchers nothing; else one block is uploaded and its
    // messages dispatched. A failed transfer throws IoUploadException.
    void uploadMessages();

private:
    FbdIoAddress m_address;
    IBlockUploader* m_pBlockUploader;
    IMessageFactory* m_pMsgFactory;
    IMessageEventFactory* m_pMsgEventFactory;
    FbdVersion m_version;
    bool m_versionUploaded;
    std::vector<zel::events::IEventDispatcher*> m_dispatchers;
};

} // namespace detail
} // namespace iofbd
} // namespace zel

#endif

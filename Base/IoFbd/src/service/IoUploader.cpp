/*
 * Fetches the version and the message blocks of one address through a block uploader and passes
 * the parsed messages on as events. The version is uploaded once and then kept, while messages are
 * fetched anew on each call, and only if a dispatcher is registered. Both transfers use the same
 * static buffer, so its content must be parsed before the next upload starts.
 */
#include "IoFbd/service/IoUploader.h"

#include <algorithm>

#include "IoFbd/messages/FbdInStream.h"
#include "IoFbd/messages/MessageEvents.h"
#include "IoFbd/messages/MessageParsers.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/event/IEventDispatcher.h"

namespace zel::iofbd::detail {

namespace {

// The one buffer of every uploader of the process (all run on one thread).
std::uint8_t* sharedBuffer()
{
    static std::uint8_t buffer[IoUploader::kBlockSize];
    return buffer;
}

} // namespace

IoUploader::IoUploader(const FbdIoAddress& address, IBlockUploader* pBlockUploader, IMessageFactory* pMsgFactory,
                       IMessageEventFactory* pMsgEventFactory)
    : m_address(address),
      m_pBlockUploader(pBlockUploader),
      m_pMsgFactory(pMsgFactory),
      m_pMsgEventFactory(pMsgEventFactory),
      m_version(),
      m_versionUploaded(false),
      m_dispatchers()
{
    // The three pointers are kept but not owned, so their objects must outlive the uploader.
    zel::assert::assertNotNull(pBlockUploader, "pBlockUploader", __FILE__, __LINE__);
    zel::assert::assertNotNull(pMsgFactory, "pMsgFactory", __FILE__, __LINE__);
    zel::assert::assertNotNull(pMsgEventFactory, "pMsgEventFactory", __FILE__, __LINE__);
}

void IoUploader::addDispatcher(zel::events::IEventDispatcher* dispatcher)
{
    // Null and already known dispatchers are ignored, so enabling twice still delivers each event
    // once and one removal is enough.
    if (dispatcher != nullptr && std::find(m_dispatchers.begin(), m_dispatchers.end(), dispatcher) ==
                                     m_dispatchers.end()) {
        m_dispatchers.push_back(dispatcher);
    }
}

void IoUploader::removeDispatcher(zel::events::IEventDispatcher* dispatcher)
{
    const auto found = std::find(m_dispatchers.begin(), m_dispatchers.end(), dispatcher);
    if (found != m_dispatchers.end()) {
        m_dispatchers.erase(found);
    }
}

// Throws if the upload fails or is short. The flag is set only after a complete upload, so a
// failure is not remembered and the next call tries again.
const FbdVersion& IoUploader::getVersion()
{
    if (m_versionUploaded) {
        return m_version;
    }
    // Location 0 selects the central file and any other location the local one.
    m_pBlockUploader->setFileId(m_address.location != 0 ? kLocalVersionId : kCentralVersionId);
    std::uint8_t* buffer = sharedBuffer();
    const std::int32_t received = m_pBlockUploader->upload(m_address, buffer, 6);
    if (received < 0) {
        throw IoUploadException(__FILE__, __LINE__, m_address, "FBD Version upload failed");
    }
    if (received != 6) {
        throw IoUploadException(__FILE__, __LINE__, m_address, "Incorrect number of bytes uploaded");
    }
    // The last argument 0 means reading from the buffer into m_version; 1 would write.
    fbdVersionSerialize(m_version, buffer, 6, 0);
    m_versionUploaded = true;
    return m_version;
}

void IoUploader::uploadMessages()
{
    if (m_dispatchers.empty()) {
        return;
    }
    m_pBlockUploader->setFileId(m_address.location != 0 ? kLocalBlockId : kCentralBlockId);
    std::uint8_t* buffer = sharedBuffer();
    const std::int32_t received = m_pBlockUploader->upload(m_address, buffer, kBlockSize);
    if (received < 0) {
        throw IoUploadException(__FILE__, __LINE__, m_address, "Message upload failed");
    }
    FbdMemInStream memory(buffer, static_cast<std::size_t>(received));
    FbdInStreamRef stream(memory);
    // With messages of 19 bytes, a full block of 30000 holds 1578 of them (29982 bytes) and 18
    // bytes of the next: its type byte and 17 of 18 payload bytes, which ends the loop by a
    // ParseException.
    for (;;) {
        std::unique_ptr<FbdMessage> message;
        try {
            message = m_pMsgFactory->create(stream);
        } catch (const ParseException& e) {
            // A block need not end on a message boundary (a full block of
            // 30000 bytes never does): the whole messages before are kept.
            DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s", e.what());
            return;
        }
        // No message means that the stream ended on a message boundary; an empty block ends here
        // at once.
        if (!message) {
            return;
        }
        // The event takes over the message, and all dispatchers receive this same event object.
        const boost::intrusive_ptr<zel::events::Event> event = m_pMsgEventFactory->create(m_address, std::move(message));
        for (zel::events::IEventDispatcher* dispatcher : m_dispatchers) {
            dispatcher->dispatch(event);
        }
    }
}

} // namespace zel::iofbd::detail

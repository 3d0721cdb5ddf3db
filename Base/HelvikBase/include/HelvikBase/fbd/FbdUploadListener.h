// helvikbase::fbd::FbdUploadListener: registered with the upload subject of
// a module's engine; keeps the last 19-byte upload message and posts each
// message as one HelvikFbdUploadMsgEvent (net, module number, the bytes) to
// its receiver, the FBD context's event service, where the module's upload
// preparator queues it. Runs on the engine's thread.
#ifndef HELVIKBASE_FBD_FBDUPLOADLISTENER_H
#define HELVIKBASE_FBD_FBDUPLOADLISTENER_H

#include <cstdint>

#include "HelvikFbd/FbdUploadSubject.h"
#include "ZelGeneral/event/IEventDispatcher.h"

namespace helvikbase::fbd {

class FbdUploadListener : public helvikfbd::IFbdUploadListener {
public:
    // The receiver is not owned.
    FbdUploadListener(std::uint16_t net, std::int32_t moduleNumber, zel::events::IEventDispatcher& receiver);

    void uploadMessage(const helvikfbd::FbdUploadMessage& message) override;

    // All zero before the first message.
    const helvikfbd::FbdUploadMessage& getLastMessage() const { return m_lastMessage; }

private:
    helvikfbd::FbdUploadMessage m_lastMessage;
    std::uint16_t m_net;
    std::int32_t m_moduleNumber;
    zel::events::IEventDispatcher& m_receiver;
};

} // namespace helvikbase::fbd

#endif

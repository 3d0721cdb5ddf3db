// One transfer of a client engine: holds the SDO mutex of (net, module)
// and then the engine's own mutex (its CanService has one mailbox, so that
// transfers to different servers must not share it at the same time),
// keeps the answer header (net, function code 11, module) registered with
// the engine's CanService with the mails that were waiting dropped, and
// sends requests with function code 12 to the module. The destructor
// unregisters and unlocks.
#ifndef ZELGENERAL_SRC_CANOPEN_SDOCLIENTSESSION_H
#define ZELGENERAL_SRC_CANOPEN_SDOCLIENTSESSION_H

#include <cstdint>

#include "ZelBasic/ZelMutexBase.h"
#include "canopen/SdoLink.h"

namespace zel::can_open {

class ISDOMutexProvider;

class SdoClientSession {
public:
    SdoClientSession(zel::can::ICanService& service, ZelMutexBase& engineMutex, ISDOMutexProvider& provider,
                     std::uint16_t net, std::int32_t module);
    ~SdoClientSession();
    SdoClientSession(const SdoClientSession&) = delete;
    SdoClientSession& operator=(const SdoClientSession&) = delete;

    SdoLink& link() { return m_link; }

private:
    MutexLock m_serverLock;
    MutexLock m_engineLock;
    CanMailHeader m_answerHeader;
    SdoLink m_link;
};

} // namespace zel::can_open

#endif

#include "canopen/SdoClientSession.h"

#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICanService.h"
#include "ZelGeneral/canopen/ISDOMutexProvider.h"

namespace zel::can_open {

SdoClientSession::SdoClientSession(zel::can::ICanService& service, ZelMutexBase& engineMutex,
                                   ISDOMutexProvider& provider, std::uint16_t net, std::int32_t module)
    : m_serverLock(provider.getMutex(net, module)),
      m_engineLock(engineMutex),
      m_answerHeader(net, canopen::kSdoAnswerFunction, false, module),
      m_link(service, CanMailHeader(net, canopen::kSdoRequestFunction, false, module))
{
    service.registerReceiver(m_answerHeader);
    m_link.drain();
}

SdoClientSession::~SdoClientSession()
{
    m_link.getService().unregisterReceiver(m_answerHeader);
}

} // namespace zel::can_open

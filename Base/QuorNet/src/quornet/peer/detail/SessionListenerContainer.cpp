#include "QuorNet/quornet/peer/detail/SessionListenerContainer.h"

#include "ZelBasic/AssertionFailure.h"

namespace zel::quornet::peer::detail {

bool SessionListenerContainer::add(ISessionListener* pListener)
{
    zel::assert::assertNotNull(pListener, "pListener",
                               "Base/QuorNet/Source/quornet/peer/detail/SessionListenerContainer", __LINE__);
    return m_listeners.add(pListener);
}

bool SessionListenerContainer::remove(ISessionListener* listener)
{
    return m_listeners.remove(listener);
}

void SessionListenerContainer::notifySessionEstablished(const SessionInfoPtr& info)
{
    m_listeners.notify([&info](ISessionListener& listener) { listener.onSessionEstablished(info); });
}

void SessionListenerContainer::notifySessionTerminated()
{
    m_listeners.notify([](ISessionListener& listener) { listener.onSessionTerminated(); });
}

} // namespace zel::quornet::peer::detail

#include "QuorNet/quornet/peer/detail/PeerSessionManager.h"

#include "QuorNet/quornet/peer/detail/PeerSessionFsmEvents.h"
#include "ZelBasic/AssertionFailure.h"

namespace zel::quornet::peer::detail {

namespace {
const char* const kPeerSessionManagerSource = "Base/QuorNet/Source/quornet/peer/detail/PeerSessionManager";
}

PeerSessionManager::PeerSessionManager(const std::shared_ptr<zel::events::IEventDispatcher>& spSessionFsm,
                                       const std::shared_ptr<ISessionListenerContainer>& spListeners)
    : m_sessionFsm(spSessionFsm), m_listeners(spListeners)
{
    zel::assert::assertNotNull(spSessionFsm.get(), "spSessionFsm", kPeerSessionManagerSource, __LINE__);
    zel::assert::assertNotNull(spListeners.get(), "spListeners", kPeerSessionManagerSource, __LINE__);
}

bool PeerSessionManager::addListener(ISessionListener* listener)
{
    return m_listeners->add(listener);
}

bool PeerSessionManager::removeListener(ISessionListener* listener) noexcept
{
    return m_listeners->remove(listener);
}

void PeerSessionManager::connect()
{
    m_sessionFsm->dispatch(new EvResetSession());
    m_sessionFsm->dispatch(new EvInitiateConnection());
}

void PeerSessionManager::reset()
{
    m_sessionFsm->dispatch(new EvResetSession());
}

} // namespace zel::quornet::peer::detail

// zel::quornet::peer::detail::PeerSessionManager: the ISessionManager over a
// session state machine (reached through its event dispatcher) and a
// listener container. connect dispatches EvResetSession and then
// EvInitiateConnection, reset EvResetSession only, synchronously; what the
// machine's dispatch throws passes through. Both collaborators are required
// (AssertNotNullFailure "spSessionFsm", "spListeners").
#ifndef QUORNET_QUORNET_PEER_DETAIL_PEERSESSIONMANAGER_H
#define QUORNET_QUORNET_PEER_DETAIL_PEERSESSIONMANAGER_H

#include <memory>

#include "QuorNet/quornet/peer/detail/ISessionManager.h"
#include "ZelGeneral/event/IEventDispatcher.h"

namespace zel::quornet::peer::detail {

class PeerSessionManager : public ISessionManager {
public:
    PeerSessionManager(const std::shared_ptr<zel::events::IEventDispatcher>& spSessionFsm,
                       const std::shared_ptr<ISessionListenerContainer>& spListeners);

    bool addListener(ISessionListener* listener) override;
    bool removeListener(ISessionListener* listener) noexcept override;
    void connect() override;
    void reset() override;

private:
    std::shared_ptr<zel::events::IEventDispatcher> m_sessionFsm;
    std::shared_ptr<ISessionListenerContainer> m_listeners;
};

} // namespace zel::quornet::peer::detail

#endif

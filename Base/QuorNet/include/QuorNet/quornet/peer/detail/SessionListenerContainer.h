// zel::quornet::peer::detail::SessionListenerContainer: the
// ISessionListenerContainer over a ListenerRegistry.
#ifndef QUORNET_QUORNET_PEER_DETAIL_SESSIONLISTENERCONTAINER_H
#define QUORNET_QUORNET_PEER_DETAIL_SESSIONLISTENERCONTAINER_H

#include "QuorNet/quornet/peer/detail/ISessionListener.h"
#include "QuorNet/quornet/peer/detail/ListenerRegistry.h"

namespace zel::quornet::peer::detail {

class SessionListenerContainer : public ISessionListenerContainer {
public:
    bool add(ISessionListener* pListener) override;
    bool remove(ISessionListener* listener) override;
    void notifySessionEstablished(const SessionInfoPtr& info) override;
    void notifySessionTerminated() override;

private:
    ListenerRegistry<ISessionListener> m_listeners;
};

} // namespace zel::quornet::peer::detail

#endif

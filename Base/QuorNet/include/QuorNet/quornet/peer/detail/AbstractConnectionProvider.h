// zel::quornet::peer::detail::AbstractConnectionProvider<Base>: the
// listener half of a connection provider (Base is IConnectionProvider or
// IConnectionService), over a ListenerRegistry. A null listener throws
// AssertNotNullFailure ("pListener").
#ifndef QUORNET_QUORNET_PEER_DETAIL_ABSTRACTCONNECTIONPROVIDER_H
#define QUORNET_QUORNET_PEER_DETAIL_ABSTRACTCONNECTIONPROVIDER_H

#include "QuorNet/quornet/peer/IConnectionService.h"
#include "QuorNet/quornet/peer/detail/ListenerRegistry.h"
#include "ZelBasic/AssertionFailure.h"

namespace zel::quornet::peer::detail {

// Supplies the listener side of a provider: derived code reports an outcome through one of the
// notify methods, and the registry passes the matching callback to the listeners. With
// IConnectionService as Base, connect stays abstract and the derived class must define it.
template <class Base>
class AbstractConnectionProvider : public Base {
public:
    bool addListener(IConnectionListener* pListener) override
    {
        // Runs before the registry is touched, so a null pointer is never stored and later turned
        // into a listener reference.
        zel::assert::assertNotNull(pListener, "pListener",
                                   "base/quornet/include/quornet/peer/detail/AbstractConnectionProvider", __LINE__);
        return m_listeners.add(pListener);
    }
    // Has no null assertion, unlike addListener: an exception leaving this noexcept method would
    // end the process.
    bool removeListener(IConnectionListener* listener) noexcept override { return m_listeners.remove(listener); }

    void notifyConnected()
    {
        // Passing this object lets a listener registered with several providers tell which one
        // reports.
        m_listeners.notify([this](IConnectionListener& listener) { listener.onConnected(*this); });
    }
    void notifyFailed()
    {
        m_listeners.notify([this](IConnectionListener& listener) { listener.onConnectionFailed(*this); });
    }
    void notifyCancelled()
    {
        m_listeners.notify([this](IConnectionListener& listener) { listener.onConnectionCancelled(*this); });
    }

private:
    // Belongs to this provider alone, so listening to a service does not register the listener
    // with the attempts its connect returns.
    ListenerRegistry<IConnectionListener> m_listeners;
};

} // namespace zel::quornet::peer::detail

#endif

// zel::quornet::peer::detail::ISessionManager: drives one peer's session.
//   connect: starts a fresh session (the current one is reset first);
//   reset: ends the session;
//   addListener, removeListener: the session listeners (see
//     ISessionListenerContainer).
// Used on the thread of the peer's state machines only.
#ifndef QUORNET_QUORNET_PEER_DETAIL_ISESSIONMANAGER_H
#define QUORNET_QUORNET_PEER_DETAIL_ISESSIONMANAGER_H

#include <memory>

#include "QuorNet/quornet/peer/detail/ISessionListener.h"

namespace zel::quornet::peer {

class IPeer;

namespace detail {

class ISessionManager {
public:
    virtual bool addListener(ISessionListener* listener) = 0;
    virtual bool removeListener(ISessionListener* listener) noexcept = 0;
    virtual void connect() = 0;
    virtual void reset() = 0;
    virtual ~ISessionManager() = default;
};

// Makes the session manager of a peer.
class ISessionManagerFactory {
public:
    virtual std::shared_ptr<ISessionManager> create(const std::shared_ptr<IPeer>& peer) = 0;
    virtual ~ISessionManagerFactory() = default;
};

} // namespace detail
} // namespace zel::quornet::peer

#endif

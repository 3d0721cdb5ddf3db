// Connection providers: a service that opens connections to one remote peer
// and the attempts it makes.
//   IConnectionService::connect starts an outgoing attempt and returns it,
//     so the caller can listen to that attempt; listeners of the service
//     itself hear about incoming connections.
//   IConnectionListener: the provider is the attempt for an outgoing
//     connection and the service for an incoming one.
#ifndef QUORNET_QUORNET_PEER_ICONNECTIONSERVICE_H
#define QUORNET_QUORNET_PEER_ICONNECTIONSERVICE_H

#include <memory>

namespace zel::quornet::peer {

class IConnectionListener;

class IConnectionProvider {
public:
    virtual bool addListener(IConnectionListener* pListener) = 0;
    virtual bool removeListener(IConnectionListener* listener) noexcept = 0;
    virtual ~IConnectionProvider() = default;
};

class IConnectionService : public IConnectionProvider {
public:
    virtual std::shared_ptr<IConnectionProvider> connect() = 0;
};

class IConnectionListener {
public:
    virtual void onConnected(IConnectionProvider& provider) = 0;
    virtual void onConnectionFailed(IConnectionProvider& provider) = 0;
    virtual void onConnectionCancelled(IConnectionProvider& provider) = 0;
    virtual ~IConnectionListener() = default;
};

} // namespace zel::quornet::peer

#endif

// zel::quornet::service::INetListener: told of the transport's events, all
// on the network worker thread. peerConnected after a service peer got
// connected (also, at once, for each peer already connected when the
// listener is added); peerDisconnected when a connected service peer
// disconnects (a new connection of a peer still connected is told as
// disconnected, then connected); serviceError with the negative result of a
// failed host service call; packetListenerRemoved after a packet listener
// was removed from a service peer. Listeners that need another thread hand
// the work on themselves.
#ifndef QUORNET_QUORNET_SERVICE_INETLISTENER_H
#define QUORNET_QUORNET_SERVICE_INETLISTENER_H

#include <memory>

namespace zel::quornet::service {

class IServicePeer;
class IPacketListener;

class INetListener {
public:
    virtual void peerConnected(const std::shared_ptr<IServicePeer>& peer) = 0;
    virtual void peerDisconnected(const std::shared_ptr<IServicePeer>& peer) = 0;
    virtual void serviceError(int result) = 0;
    virtual void packetListenerRemoved(IPacketListener* listener) = 0;
    virtual ~INetListener() = default;
};

} // namespace zel::quornet::service

#endif

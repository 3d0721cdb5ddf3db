// zel::enet::IENetPeerApi: the ENet peer operations that the transport uses.
// ENetPeerApi forwards each unchanged (enet_peer_send, enet_peer_reset,
// enet_peer_disconnect); instance is the process-wide object. The wrappers
// add no locking: every call is made on the network worker thread.
#ifndef QUORNET_ENET_ENETPEERAPI_H
#define QUORNET_ENET_ENETPEERAPI_H

#include <cstdint>

#include "QuorNet/enet/ENetTypes.h"

namespace zel::enet {

class IENetPeerApi {
public:
    // 0 when ENet took the packet, negative when it did not (the packet
    // then still belongs to the caller).
    virtual int send(ENetPeer* peer, std::uint8_t channelId, ENetPacket* packet) = 0;
    virtual void reset(ENetPeer* peer) = 0;
    virtual void disconnect(ENetPeer* peer, std::uint32_t data) = 0;
    virtual ~IENetPeerApi() = default;
};

class ENetPeerApi : public IENetPeerApi {
public:
    static ENetPeerApi* instance();

    int send(ENetPeer* peer, std::uint8_t channelId, ENetPacket* packet) override;
    void reset(ENetPeer* peer) override;
    void disconnect(ENetPeer* peer, std::uint32_t data) override;
};

} // namespace zel::enet

#endif

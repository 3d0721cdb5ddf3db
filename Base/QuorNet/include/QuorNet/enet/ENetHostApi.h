// zel::enet::IENetHostApi: the ENet host operations that the transport uses.
// ENetHostApi forwards each unchanged (enet_host_create, enet_host_destroy,
// enet_host_connect, enet_host_check_events, enet_host_service,
// enet_host_flush), sets the host's datagram
// intercept and finds its half-closed peers; instance is the process-wide
// object.
#ifndef QUORNET_ENET_ENETHOSTAPI_H
#define QUORNET_ENET_ENETHOSTAPI_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "QuorNet/enet/ENetTypes.h"

namespace zel::enet {

class IENetHostApi {
public:
    // Null when the socket cannot be created or bound.
    virtual ENetHost* create(const ENetAddress* address, std::size_t peerCount, std::size_t channelLimit,
                             std::uint32_t incomingBandwidth, std::uint32_t outgoingBandwidth) = 0;
    virtual void destroy(ENetHost* host) = 0;
    // Null when the host has no free peer.
    virtual ENetPeer* connect(ENetHost* host, const ENetAddress* address, std::size_t channelCount,
                              std::uint32_t data) = 0;
    // An event that ENet has already received, without touching the
    // socket: 1 with one, 0 when none is pending, negative on failure.
    virtual int checkEvents(ENetHost* host, ENetEvent* event) = 0;
    // 1 with an event, 0 when none came within the time-out, negative on
    // failure.
    virtual int service(ENetHost* host, ENetEvent* event, std::uint32_t timeoutMs) = 0;
    // Sends what is queued, without receiving.
    virtual void flush(ENetHost* host) = 0;
    // Null removes the intercept.
    virtual void setIntercept(ENetHost* host, ENetDatagramIntercept intercept) = 0;
    // Adds the peers that ENet holds in the acknowledgement of a disconnect
    // with no acknowledgement left to send: a disconnect command that asked
    // for an acknowledgement but carried no sent time puts a connected peer
    // there for good, without an event, a time-out or any more traffic.
    virtual void collectHalfClosed(ENetHost* host, std::vector<ENetPeer*>& peers) = 0;
    virtual ~IENetHostApi() = default;
};

class ENetHostApi : public IENetHostApi {
public:
    static ENetHostApi* instance();

    ENetHost* create(const ENetAddress* address, std::size_t peerCount, std::size_t channelLimit,
                     std::uint32_t incomingBandwidth, std::uint32_t outgoingBandwidth) override;
    void destroy(ENetHost* host) override;
    ENetPeer* connect(ENetHost* host, const ENetAddress* address, std::size_t channelCount,
                      std::uint32_t data) override;
    int checkEvents(ENetHost* host, ENetEvent* event) override;
    int service(ENetHost* host, ENetEvent* event, std::uint32_t timeoutMs) override;
    void flush(ENetHost* host) override;
    void setIntercept(ENetHost* host, ENetDatagramIntercept intercept) override;
    void collectHalfClosed(ENetHost* host, std::vector<ENetPeer*>& peers) override;
};

} // namespace zel::enet

#endif

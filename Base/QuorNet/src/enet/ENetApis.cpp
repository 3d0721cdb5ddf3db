/*
 * Gives the transport objects to call in place of ENet's C functions, so a user such as
 * TransmissionManager can be handed an interface. The objects keep no state here: instance()
 * returns the Singleton of its class, and the peer or host to work on comes in with the call.
 * Results pass through unchanged, so a failure shows as ENet reports it, a negative number or a
 * null pointer. Setting the intercept and finding half-closed peers work on the host's fields
 * directly.
 */
#include <enet/enet.h>

#include "QuorNet/enet/ENetGlobalApi.h"
#include "QuorNet/enet/ENetHostApi.h"
#include "QuorNet/enet/ENetPeerApi.h"
#include "ZelBasic/Singleton.h"

namespace zel::enet {

ENetGlobalApi* ENetGlobalApi::instance()
{
    return Singleton<ENetGlobalApi>::getInstance();
}

int ENetGlobalApi::initialize()
{
    return enet_initialize();
}

void ENetGlobalApi::deinitialize()
{
    enet_deinitialize();
}

ENetPeerApi* ENetPeerApi::instance()
{
    return Singleton<ENetPeerApi>::getInstance();
}

int ENetPeerApi::send(ENetPeer* peer, std::uint8_t channelId, ENetPacket* packet)
{
    return enet_peer_send(peer, channelId, packet);
}

void ENetPeerApi::reset(ENetPeer* peer)
{
    enet_peer_reset(peer);
}

void ENetPeerApi::disconnect(ENetPeer* peer, std::uint32_t data)
{
    enet_peer_disconnect(peer, data);
}

ENetHostApi* ENetHostApi::instance()
{
    return Singleton<ENetHostApi>::getInstance();
}

ENetHost* ENetHostApi::create(const ENetAddress* address, std::size_t peerCount, std::size_t channelLimit,
                              std::uint32_t incomingBandwidth, std::uint32_t outgoingBandwidth)
{
    return enet_host_create(address, peerCount, channelLimit, incomingBandwidth, outgoingBandwidth);
}

void ENetHostApi::destroy(ENetHost* host)
{
    enet_host_destroy(host);
}

ENetPeer* ENetHostApi::connect(ENetHost* host, const ENetAddress* address, std::size_t channelCount,
                               std::uint32_t data)
{
    return enet_host_connect(host, address, channelCount, data);
}

// Takes an event ENet has already queued, without socket traffic or waiting; service() below does
// both.
int ENetHostApi::checkEvents(ENetHost* host, ENetEvent* event)
{
    return enet_host_check_events(host, event);
}

int ENetHostApi::service(ENetHost* host, ENetEvent* event, std::uint32_t timeoutMs)
{
    return enet_host_service(host, event, timeoutMs);
}

void ENetHostApi::flush(ENetHost* host)
{
    enet_host_flush(host);
}

void ENetHostApi::setIntercept(ENetHost* host, ENetDatagramIntercept intercept)
{
    host->intercept = intercept;
}

// Appends to peers without clearing it and changes no peer. ENet keeps its peers in one fixed
// array, so the walk covers peerCount slots, unused ones included; the state test skips those.
void ENetHostApi::collectHalfClosed(ENetHost* host, std::vector<ENetPeer*>& peers)
{
    for (ENetPeer* peer = host->peers; peer < host->peers + host->peerCount; ++peer) {
        if (peer->state == ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT && enet_list_empty(&peer->acknowledgements)) {
            peers.push_back(peer);
        }
    }
}

} // namespace zel::enet

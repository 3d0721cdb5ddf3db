// Test helpers of the transport: ENet host and peer operations that record
// their calls and answer as scripted.
#ifndef QUORNET_TESTS_TRANSPORTFAKES_H
#define QUORNET_TESTS_TRANSPORTFAKES_H

#include <enet/enet.h>

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "QuorNet/enet/ENetHostApi.h"
#include "QuorNet/enet/ENetPeerApi.h"

namespace quornettest {

// Records sends; a taken packet is destroyed as ENet would after sending.
class FakePeerApi : public zel::enet::IENetPeerApi {
public:
    struct Send {
        ENetPeer* peer;
        std::uint8_t channel;
        std::uint32_t packetId;
        std::uint32_t transmissionId;
        std::uint32_t flags;
    };

    int send(ENetPeer* peer, std::uint8_t channelId, ENetPacket* packet) override
    {
        const std::uint8_t* data = packet->data;
        auto word = [data](int at) {
            return std::uint32_t{data[at]} | std::uint32_t{data[at + 1]} << 8 | std::uint32_t{data[at + 2]} << 16 |
                   std::uint32_t{data[at + 3]} << 24;
        };
        sends.push_back({peer, channelId, word(0), word(4), packet->flags});
        if (result >= 0) {
            enet_packet_destroy(packet);
        }
        return result;
    }
    void reset(ENetPeer* peer) override { resets.push_back(peer); }
    void disconnect(ENetPeer* peer, std::uint32_t /*data*/) override { disconnects.push_back(peer); }

    int result = 0;
    std::vector<Send> sends;
    std::vector<ENetPeer*> resets;
    std::vector<ENetPeer*> disconnects;
};

// Hands out the scripted peers and events; service answers 0 when the
// script is empty.
class FakeHostApi : public zel::enet::IENetHostApi {
public:
    ENetHost* create(const ENetAddress*, std::size_t, std::size_t, std::uint32_t, std::uint32_t) override
    {
        return nullptr;
    }
    void destroy(ENetHost*) override {}
    ENetPeer* connect(ENetHost* /*host*/, const ENetAddress* address, std::size_t channelCount,
                      std::uint32_t /*data*/) override
    {
        connects.push_back({address->host, address->port});
        channelCounts.push_back(channelCount);
        if (connectPeers.empty()) {
            return nullptr;
        }
        ENetPeer* peer = connectPeers.front();
        connectPeers.pop_front();
        return peer;
    }
    int checkEvents(ENetHost* /*host*/, ENetEvent* event) override
    {
        calls.push_back("check");
        return next(event);
    }
    int service(ENetHost* /*host*/, ENetEvent* event, std::uint32_t timeoutMs) override
    {
        waits.push_back(timeoutMs);
        calls.push_back("service " + std::to_string(timeoutMs));
        return next(event);
    }
    void flush(ENetHost* /*host*/) override { calls.push_back("flush"); }
    void setIntercept(ENetHost*, ENetDatagramIntercept) override {}
    void collectHalfClosed(ENetHost*, std::vector<ENetPeer*>& peers) override
    {
        peers.insert(peers.end(), halfClosed.begin(), halfClosed.end());
    }

    std::deque<ENetPeer*> connectPeers;
    std::vector<std::pair<std::uint32_t, std::uint16_t>> connects;
    std::vector<std::size_t> channelCounts;
    std::deque<std::pair<int, ENetEvent>> script;
    std::vector<std::uint32_t> waits;
    // Every check, service (with its time-out) and flush, in order.
    std::vector<std::string> calls;
    std::vector<ENetPeer*> halfClosed;

private:
    int next(ENetEvent* event)
    {
        if (script.empty()) {
            return 0;
        }
        const auto [result, scripted] = script.front();
        script.pop_front();
        *event = scripted;
        return result;
    }
};

// An ENet peer record with the address of 127.0.0.1:port.
inline ENetPeer makePeer(std::uint16_t port)
{
    ENetPeer peer{};
    peer.address.host = 0x0100007Fu;
    peer.address.port = port;
    return peer;
}

} // namespace quornettest

#endif

// Test helper: a raw ENet host of the test program itself on an end point
// of its own, to speak to a network program from outside its table or
// without its framing.
#ifndef BASE_TESTS_QUORNET_RAWENETCLIENT_H
#define BASE_TESTS_QUORNET_RAWENETCLIENT_H

#include <enet/enet.h>

#include <chrono>

class RawEnetClient {
public:
    explicit RawEnetClient(int port)
    {
        enet_initialize();
        ENetAddress address;
        enet_address_set_host(&address, "127.0.0.1");
        address.port = static_cast<enet_uint16>(port);
        host = enet_host_create(&address, 4, 32, 0, 0);
    }
    ~RawEnetClient()
    {
        if (host != nullptr) {
            enet_host_destroy(host);
        }
        enet_deinitialize();
    }
    RawEnetClient(const RawEnetClient&) = delete;
    RawEnetClient& operator=(const RawEnetClient&) = delete;

    // Connects and services until connected or the time is up.
    ENetPeer* connect(int port, std::chrono::milliseconds limit)
    {
        ENetAddress address;
        enet_address_set_host(&address, "127.0.0.1");
        address.port = static_cast<enet_uint16>(port);
        ENetPeer* peer = enet_host_connect(host, &address, 32, 0);
        const auto deadline = std::chrono::steady_clock::now() + limit;
        ENetEvent event;
        while (peer != nullptr && std::chrono::steady_clock::now() < deadline) {
            if (enet_host_service(host, &event, 20) > 0 && event.type == ENET_EVENT_TYPE_CONNECT) {
                // The acknowledgement that completes the connection on the
                // other side.
                enet_host_flush(host);
                return peer;
            }
        }
        return nullptr;
    }

    // Services the host for the time, dropping what it receives.
    void service(std::chrono::milliseconds during)
    {
        const auto deadline = std::chrono::steady_clock::now() + during;
        ENetEvent event;
        while (std::chrono::steady_clock::now() < deadline) {
            if (enet_host_service(host, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
            }
        }
    }

    ENetHost* host = nullptr;
};

#endif

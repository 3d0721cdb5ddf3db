// ZelSocket: one operating-system socket handle and the operations on it,
// through the platform's socket functions (DDSocket).
//
// Type codes: 0 UDP datagram socket, 1 TCP stream socket. Failures are
// false, 0 or the platform's error results; nothing here throws or reports.
// A socket is used by one thread at a time.
#ifndef ZELGENERAL_NETWORK_ZELSOCKET_H
#define ZELGENERAL_NETWORK_ZELSOCKET_H

#include <cstdint>

#include "Hw/DDSocket.h"
#include "ZelBasic/ZelString.h"

namespace zel::network {

// The address a socket is bound to or a peer connects from.
struct SocketAddress {
    std::int32_t port = 0;
    ZelString address = "0.0.0.0";
};

class ZelSocket {
public:
    static constexpr std::int32_t kTypeUdp = DDSocket::kTypeUdp;
    static constexpr std::int32_t kTypeTcp = DDSocket::kTypeTcp;
    // Servers and hosts bind to the loopback address unless told another.
    static constexpr const char* kLoopbackAddress = "127.0.0.1";

    // No socket (type -1, handle -1, not connected).
    ZelSocket();
    // A new socket of the type; without handle when the platform refused.
    explicit ZelSocket(std::int32_t type);
    // With a handle: shuts both directions down when connected, then closes.
    virtual ~ZelSocket();
    ZelSocket(const ZelSocket&) = delete;
    ZelSocket& operator=(const ZelSocket&) = delete;

    // Binds to the dotted address and the port (0 to 65535; 0 takes a free
    // one).
    bool bind(std::int32_t port, const char* address = kLoopbackAddress);
    // For servers, before bind: the port can be bound again at once after a
    // restart.
    bool setReuseAddress();
    // Listens with a backlog of 1.
    bool listen();
    // Connects to a listening socket (a client); connected on success.
    bool connect(std::int32_t port, const char* address = kLoopbackAddress);
    // Waits for a connection and hands it to the target, which then is
    // connected, and fills the peer's port and address. False when the
    // target already holds a socket (no connection is taken then) or when
    // the platform's accept fails.
    bool accept(ZelSocket& target, SocketAddress& peer);

    // Bytes sent, or the platform's error result (-1).
    std::int32_t send(const void* bytes, std::int32_t length);
    // Bytes received, 0 when the peer closed, -1 on error.
    std::int32_t receive(void* buffer, std::int32_t size);
    bool waitReadable(std::int32_t milliseconds);
    bool waitWritable(std::int32_t milliseconds);

    // Clears the connected flag and shuts the direction down (DDSocket's
    // kShutdownReceive, kShutdownSend, kShutdownBoth).
    bool shutdown(std::int32_t direction);
    // Closes the handle; on success the socket has none any more.
    bool close();

    // The platform's last socket error code of the calling thread.
    std::int32_t getLastError() const;
    std::int32_t getType() const { return m_type; }
    std::int32_t getHandle() const { return m_handle; }
    bool hasHandle() const { return m_handle != DDSocket::kInvalidSocket; }
    bool isConnected() const { return m_connected; }
    // The port the socket is bound to; 0 when none.
    std::int32_t getLocalPort() const;

private:
    std::int32_t m_type;
    std::int32_t m_handle;
    DDSocket m_platform;
    bool m_connected;
};

} // namespace zel::network

#endif

// DDSocket: the platform's socket calls for TCP and UDP sockets. It keeps no
// state; every operation works on the handle it is given. The framework's
// socket class (zel::network::ZelSocket) is its only user.
//
// - Handles are 32-bit values; -1 is the invalid socket.
// - Type codes: 0 UDP datagram socket, 1 TCP stream socket, 2 raw socket with
//   protocol TCP (needs privileges); any other code gives -1.
// - Sends never raise SIGPIPE; time-outs are waited for with poll. A call
//   that a signal interrupts goes on (a connect until it has ended).
// - Results: true for success, the platform's byte counts for transfers.
#ifndef HW_DDSOCKET_H
#define HW_DDSOCKET_H

#include <cstdint>

#include "ZelBasic/ZelString.h"

// A socket address: port (host order) and the IPv4 address as dotted text.
struct DDSocketAddress {
    explicit DDSocketAddress(std::uint16_t portValue = 0) : port(portValue) {}
    std::uint16_t port;
    ZelString address;
};

class DDSocket {
public:
    static constexpr std::int32_t kInvalidSocket = -1;
    static constexpr std::int32_t kTypeUdp = 0;
    static constexpr std::int32_t kTypeTcp = 1;
    static constexpr std::int32_t kTypeRawTcp = 2;
    // Shutdown directions.
    static constexpr std::int32_t kShutdownReceive = 0;
    static constexpr std::int32_t kShutdownSend = 1;
    static constexpr std::int32_t kShutdownBoth = 2;

    // A new socket of the type with broadcasting allowed; -1 when refused.
    std::int32_t create(std::int32_t type) const;
    // Binds to the port and the dotted address; false for an address text
    // that is no IPv4 address.
    bool bind(std::int32_t handle, const DDSocketAddress& address) const;
    // Lets a server bind its port again while old connections linger.
    bool setReuseAddress(std::int32_t handle) const;
    // Connects a stream socket to the port and dotted address (a client).
    bool connect(std::int32_t handle, const DDSocketAddress& address) const;
    // The connections a listening socket holds before they are accepted:
    // enough that clients arriving while a server serves one of them wait
    // their turn in the queue rather than time out unheard.
    static constexpr std::int32_t kListenBacklog = 16;

    // Listens with a backlog of kListenBacklog.
    bool listen(std::int32_t handle) const;
    // The new connection's handle, or -1; the address receives the peer's
    // port and dotted address.
    std::int32_t accept(std::int32_t handle, DDSocketAddress& peer) const;
    // Bytes sent, or -1.
    std::int32_t send(std::int32_t handle, const void* bytes, std::int32_t count) const;
    // Bytes received, 0 at an orderly close, -1 on error.
    std::int32_t receive(std::int32_t handle, void* buffer, std::int32_t size) const;
    // True when the socket became readable (or writable) within the time.
    bool waitReadable(std::int32_t handle, std::int32_t milliseconds) const;
    bool waitWritable(std::int32_t handle, std::int32_t milliseconds) const;
    bool shutdown(std::int32_t handle, std::int32_t direction) const;
    bool close(std::int32_t handle) const;
    // The calling thread's last socket error code (errno).
    std::int32_t getLastError() const;
    // The port the socket is bound to; 0 when unknown.
    std::uint16_t getLocalPort(std::int32_t handle) const;
};

#endif

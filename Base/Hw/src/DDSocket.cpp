/*
 * Wraps the IPv4 socket calls of the system for handles that the caller keeps and passes in. A
 * server goes through create, bind, listen and accept, a client through create and connect; both
 * then use send and receive, with the wait methods to limit the time. Failures come back as false,
 * -1 or kInvalidSocket, and getLastError gives the errno behind a failed system call.
 */
#include "Hw/DDSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Waits until the handle is ready for the events or the time is up. A negative time counts as 0,
// which looks once without waiting.
bool waitFor(std::int32_t handle, short events, std::int32_t milliseconds)
{
    if (handle < 0) {
        return false;
    }
    using Clock = std::chrono::steady_clock;
    // The end is fixed once on a clock that is never set back, so interruptions by signals do not
    // lengthen the wait.
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds < 0 ? 0 : milliseconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd entry{};
        entry.fd = handle;
        entry.events = events;
        const int result = ::poll(&entry, 1, left > 0 ? static_cast<int>(left) : 0);
        if (result > 0) {
            // A hang-up or an error counts as ready, so the caller goes on to the read or write
            // that reveals it.
            return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
        }
        if (result == 0 || errno != EINTR) {
            return false;
        }
    }
}

// The IPv4 socket address of port and dotted text; false (EINVAL) for a text
// that is no IPv4 address.
bool toSocketAddress(const DDSocketAddress& address, sockaddr_in& in)
{
    in.sin_family = AF_INET;
    // The port is kept in host byte order in DDSocketAddress and turned to network order only
    // here.
    in.sin_port = htons(address.port);
    if (::inet_pton(AF_INET, address.address.c_str(), &in.sin_addr) != 1) {
        // inet_pton does not set errno for a malformed text, so it is set here for getLastError.
        errno = EINVAL;
        return false;
    }
    return true;
}

} // namespace

// An unknown type returns kInvalidSocket without setting errno. The raw type needs a privilege on
// Linux and fails without it.
std::int32_t DDSocket::create(std::int32_t type) const
{
    int handle = -1;
    switch (type) {
    case kTypeUdp:
        handle = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
        break;
    case kTypeTcp:
        handle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
        break;
    case kTypeRawTcp:
        handle = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_TCP);
        break;
    default:
        return kInvalidSocket;
    }
    if (handle < 0) {
        return kInvalidSocket;
    }
    // Without this option a datagram to a broadcast address is refused. The result is not checked,
    // so the socket is handed out either way.
    const int on = 1;
    ::setsockopt(handle, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on));
    return handle;
}

bool DDSocket::bind(std::int32_t handle, const DDSocketAddress& address) const
{
    sockaddr_in in{};
    if (!toSocketAddress(address, in)) {
        return false;
    }
    return ::bind(handle, reinterpret_cast<const sockaddr*>(&in), sizeof(in)) == 0;
}

// Blocks until the connection is made or has failed, also after an interruption by a signal.
bool DDSocket::connect(std::int32_t handle, const DDSocketAddress& address) const
{
    sockaddr_in in{};
    if (!toSocketAddress(address, in)) {
        return false;
    }
    if (::connect(handle, reinterpret_cast<const sockaddr*>(&in), sizeof(in)) == 0) {
        return true;
    }
    if (errno != EINTR) {
        return false;
    }
    // An interrupted connect goes on by itself; it has ended when the socket
    // is writable, and its error tells how.
    pollfd entry{};
    entry.fd = handle;
    entry.events = POLLOUT;
    while (::poll(&entry, 1, -1) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    // Being writable does not mean connected: a refused connection wakes poll as well, and only
    // SO_ERROR tells them apart.
    int error = 0;
    socklen_t length = sizeof(error);
    return ::getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

// Has to come before bind, which is where the system looks at the option.
bool DDSocket::setReuseAddress(std::int32_t handle) const
{
    const int on = 1;
    return ::setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) == 0;
}

bool DDSocket::listen(std::int32_t handle) const
{
    return ::listen(handle, kListenBacklog) == 0;
}

// Blocks on a blocking socket until a client comes. The peer is filled in only on success, and the
// caller has to close the returned handle.
std::int32_t DDSocket::accept(std::int32_t handle, DDSocketAddress& peer) const
{
    sockaddr_in in{};
    socklen_t length = sizeof(in);
    int client;
    do {
        // The close-on-exec flag is not inherited from the listening socket and has to be asked
        // for again.
        client = ::accept4(handle, reinterpret_cast<sockaddr*>(&in), &length, SOCK_CLOEXEC);
    } while (client < 0 && errno == EINTR);
    if (client < 0) {
        return kInvalidSocket;
    }
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &in.sin_addr, text, sizeof(text));
    peer.port = ntohs(in.sin_port);
    peer.address = text;
    return client;
}

// May send fewer bytes than count, so the caller has to go on from the returned number.
std::int32_t DDSocket::send(std::int32_t handle, const void* bytes, std::int32_t count) const
{
    if (count < 0) {
        errno = EINVAL;
        return -1;
    }
    ssize_t sent;
    do {
        // With MSG_NOSIGNAL a connection closed by the peer gives EPIPE instead of a SIGPIPE that
        // would end the process.
        sent = ::send(handle, bytes, static_cast<std::size_t>(count), MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return static_cast<std::int32_t>(sent);
}

// On a TCP socket 0 means that the peer has ended its sending, unless size was 0. A datagram
// longer than size loses its tail.
std::int32_t DDSocket::receive(std::int32_t handle, void* buffer, std::int32_t size) const
{
    if (size < 0) {
        errno = EINVAL;
        return -1;
    }
    ssize_t received;
    do {
        received = ::recv(handle, buffer, static_cast<std::size_t>(size), 0);
    } while (received < 0 && errno == EINTR);
    return static_cast<std::int32_t>(received);
}

bool DDSocket::waitReadable(std::int32_t handle, std::int32_t milliseconds) const
{
    return waitFor(handle, POLLIN, milliseconds);
}

bool DDSocket::waitWritable(std::int32_t handle, std::int32_t milliseconds) const
{
    return waitFor(handle, POLLOUT, milliseconds);
}

// Ends one or both directions of the connection, but the handle stays open and still needs close.
bool DDSocket::shutdown(std::int32_t handle, std::int32_t direction) const
{
    int how;
    switch (direction) {
    case kShutdownReceive:
        how = SHUT_RD;
        break;
    case kShutdownSend:
        how = SHUT_WR;
        break;
    case kShutdownBoth:
        how = SHUT_RDWR;
        break;
    default:
        errno = EINVAL;
        return false;
    }
    return ::shutdown(handle, how) == 0;
}

bool DDSocket::close(std::int32_t handle) const
{
    if (handle < 0) {
        errno = EBADF;
        return false;
    }
    // Linux releases the descriptor even when close reports EINTR, so it is
    // never closed twice.
    return ::close(handle) == 0 || errno == EINTR;
}

// Valid only right after the failure and in the same thread, since later calls may change errno.
std::int32_t DDSocket::getLastError() const
{
    return errno;
}

// Tells which port the system chose after a bind to port 0; 0 means that the query failed or no
// port is bound yet.
std::uint16_t DDSocket::getLocalPort(std::int32_t handle) const
{
    sockaddr_in in{};
    socklen_t length = sizeof(in);
    if (::getsockname(handle, reinterpret_cast<sockaddr*>(&in), &length) != 0 || in.sin_family != AF_INET) {
        return 0;
    }
    return ntohs(in.sin_port);
}

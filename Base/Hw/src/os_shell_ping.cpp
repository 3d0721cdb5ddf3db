#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>

#include "Hw/os_shell_system.h"

namespace {

// Closes the socket on every way out.
class Socket {
public:
    Socket() : m_fd(socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP)) {}
    ~Socket()
    {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::int32_t OSH_ping(std::uint32_t address, std::uint32_t timeoutMs)
{
    Socket sock;
    if (sock.fd() < 0) {
        return -1;
    }
    const int ttl = 128;
    setsockopt(sock.fd(), IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);

    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = htonl(address);
    icmphdr request{};
    request.type = ICMP_ECHO;
    request.un.echo.sequence = htons(1);
    const auto start = std::chrono::steady_clock::now();
    if (sendto(sock.fd(), &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&target),
               sizeof target) < 0) {
        return -1;
    }
    const auto deadline = start + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd input{sock.fd(), POLLIN, 0};
        const auto wait = std::min<std::chrono::milliseconds::rep>(left.count(), std::numeric_limits<int>::max());
        if (left.count() < 0 || poll(&input, 1, static_cast<int>(wait)) != 1) {
            return -1;
        }
        unsigned char reply[256];
        const ssize_t n = recv(sock.fd(), reply, sizeof reply, 0);
        if (n < static_cast<ssize_t>(sizeof(icmphdr))) {
            return -1;
        }
        icmphdr header{};
        std::memcpy(&header, reply, sizeof header);
        if (header.type == ICMP_ECHOREPLY) {
            return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 std::chrono::steady_clock::now() - start)
                                                 .count());
        }
        if (header.type == ICMP_DEST_UNREACH || header.type == ICMP_TIME_EXCEEDED) {
            return -1;
        }
    }
}

// HvkTestClient: a TCP client of 127.0.0.1 for the tests of the request
// protocol's ports, in process or of a running simulator: it connects, with
// tries while the servers may still be starting, sends bytes and reads lines
// ended by LF, each wait bounded; and the random bad input of those tests.
#ifndef HELVIKBASE_TESTSUPPORT_HVKTESTCLIENT_H
#define HELVIKBASE_TESTSUPPORT_HVKTESTCLIENT_H

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

class HvkTestClient {
public:
    // kNarrow: the receive buffer and the segments as small as the system
    // takes them, set before the connection, so that the connection holds
    // some ten kilobytes towards this client, not the megabytes that a
    // loopback connection grows to for one that never reads.
    enum class Window { kUsual, kNarrow };

    // The servers may still be starting: up to the given tries, 100 ms
    // apart.
    explicit HvkTestClient(int port, int attempts = 100, Window window = Window::kUsual)
    {
        for (int attempt = 0; attempt < attempts && m_socket < 0; ++attempt) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            if (window == Window::kNarrow) {
                const int smallest = 1;
                const int segment = 88;
                (void)::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
                (void)::setsockopt(socket, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
            }
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                m_socket = socket;
            } else {
                ::close(socket);
                if (attempt + 1 < attempts) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            }
        }
    }
    ~HvkTestClient() { close(); }
    void close()
    {
        if (m_socket >= 0) {
            ::close(m_socket);
            m_socket = -1;
        }
    }
    HvkTestClient(const HvkTestClient&) = delete;
    HvkTestClient& operator=(const HvkTestClient&) = delete;

    bool isConnected() const { return m_socket >= 0; }
    int handle() const { return m_socket; }
    void send(const std::string& bytes) { (void)!::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // The bytes one send each, as a stream may bring them.
    void sendByteByByte(const std::string& bytes)
    {
        for (char c : bytes) {
            send(std::string(1, c));
        }
    }
    std::string ask(const std::string& request)
    {
        send(request);
        return readLine();
    }
    // The next line with its line end; empty when none came within the wait.
    std::string readLine(std::chrono::milliseconds wait = std::chrono::seconds(15))
    {
        const auto end = std::chrono::steady_clock::now() + wait;
        for (;;) {
            const std::size_t lineEnd = m_buffer.find('\n');
            if (lineEnd != std::string::npos) {
                const std::string line = m_buffer.substr(0, lineEnd + 1);
                m_buffer.erase(0, lineEnd + 1);
                return line;
            }
            if (std::chrono::steady_clock::now() > end) {
                return "";
            }
            pollfd readable{m_socket, POLLIN, 0};
            if (::poll(&readable, 1, 20) > 0) {
                char chunk[4096];
                const ssize_t n = ::recv(m_socket, chunk, sizeof chunk, 0);
                if (n <= 0) {
                    return "";
                }
                m_buffer.append(chunk, static_cast<std::size_t>(n));
            }
        }
    }

private:
    int m_socket = -1;
    std::string m_buffer;
};

// Between 1 and maxLength random bytes without a line end: a bad request.
inline std::string randomLineBytes(std::mt19937& random, int maxLength)
{
    std::string bytes;
    const int length = 1 + static_cast<int>(random() % static_cast<unsigned>(maxLength));
    for (int k = 0; k < length; ++k) {
        const char c = static_cast<char>(random() % 256);
        bytes += (c == '\n' || c == '\r') ? ' ' : c;
    }
    return bytes;
}

#endif

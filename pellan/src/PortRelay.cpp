#include "PortRelay.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <exception>
#include <memory>
#include <thread>
#include <utility>

namespace pellan {

namespace {

const std::size_t kBufferSize = 4096;
// After the other end has gone: how long the relay goes on writing to the
// port while the program takes nothing from it.
const std::chrono::milliseconds kDeliveryLimit {2000};
const int kDeliveryStepMs = 5;

// An abstract local socket address; false when the name does not fit.
bool makeAddress(const std::string& name, sockaddr_un& address, socklen_t& length)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (name.size() + 1 > sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return true;
}

// A socket bound (bind) or connected (connect) to the name; -1 when the
// call fails (for bind: the name is taken).
int socketAt(const std::string& name, int (*attach)(int, const sockaddr*, socklen_t))
{
    sockaddr_un address;
    socklen_t length = 0;
    if (!makeAddress(name, address, length)) {
        return -1;
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && attach(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        ::close(fd);
        fd = -1;
    }
    return fd;
}

int bindTo(const std::string& name)
{
    return socketAt(name, ::bind);
}

int connectTo(const std::string& name)
{
    return socketAt(name, ::connect);
}

// True when the process at the other end of the connection runs as this
// program's user: the pair's socket name is open to every local process.
bool ownUser(int connection)
{
    ucred peer {};
    socklen_t length = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof peer &&
           peer.uid == ::geteuid();
}

// The first connection from a process of this user; the others are refused
// and the listener goes on waiting. -1 when the listener fails.
int acceptOwnUser(int listener)
{
    while (true) {
        int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return -1;
        }
        if (ownUser(connection)) {
            return connection;
        }
        ::close(connection);
    }
}

// The connection to the other end: listens when it comes first, else
// connects to the end that listens.
int meet(const std::string& pairSocket)
{
    while (true) {
        int listener = bindTo(pairSocket);
        if (listener >= 0) {
            int connection = ::listen(listener, 1) == 0 ? acceptOwnUser(listener) : -1;
            ::close(listener);
            if (connection >= 0) {
                return connection;
            }
        } else {
            int connection = connectTo(pairSocket);
            if (connection >= 0 && ownUser(connection)) {
                return connection;
            }
            if (connection >= 0) {
                ::close(connection);  // the name is held by another user's process
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Bytes on their way from one descriptor to another.
struct Flow {
    int from;
    int to;
    char bytes[kBufferSize];
    std::size_t begin = 0;
    std::size_t end = 0;

    bool empty() const { return begin == end; }

    // False when the source has ended or failed.
    bool fill()
    {
        ssize_t count = ::read(from, bytes, sizeof bytes);
        if (count > 0) {
            begin = 0;
            end = static_cast<std::size_t>(count);
            return true;
        }
        return count < 0 && (errno == EAGAIN || errno == EINTR);
    }

    bool drain()
    {
        ssize_t count = ::write(to, bytes + begin, end - begin);
        if (count > 0) {
            begin += static_cast<std::size_t>(count);
            return true;
        }
        return count < 0 && (errno == EAGAIN || errno == EINTR);
    }
};

// The other end has gone: what it still sent is written to the port before
// the port is hung up, since hanging up discards what the program has not
// read. The relay gives up when the program takes nothing for a while.
void deliverRest(Flow& in, int slave)
{
    auto deadline = std::chrono::steady_clock::now() + kDeliveryLimit;
    bool sourceOpen = true;
    int unreadBefore = -1;
    int quietChecks = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (in.empty() && sourceOpen) {
            sourceOpen = in.fill();
            if (in.empty() && sourceOpen) {
                pollfd fd {in.from, POLLIN, 0};
                ::poll(&fd, 1, kDeliveryStepMs);
            }
            continue;
        }
        if (!in.empty()) {
            std::size_t begin = in.begin;
            if (!in.drain()) {
                return;  // the port has failed
            }
            if (in.begin != begin) {
                deadline = std::chrono::steady_clock::now() + kDeliveryLimit;
            } else {
                pollfd fd {in.to, POLLOUT, 0};
                ::poll(&fd, 1, kDeliveryStepMs);
            }
            continue;
        }
        // All is written: wait until the program has read it. The terminal
        // passes written bytes on to its reading side a moment later, so
        // only a second look that finds nothing unread ends the wait.
        int unread = 0;
        if (::ioctl(slave, FIONREAD, &unread) != 0) {
            return;
        }
        if (unread == 0) {
            if (++quietChecks >= 2) {
                return;
            }
        } else {
            quietChecks = 0;
            if (unreadBefore < 0 || unread < unreadBefore) {
                deadline = std::chrono::steady_clock::now() + kDeliveryLimit;
            }
        }
        unreadBefore = unread;
        std::this_thread::sleep_for(std::chrono::milliseconds(kDeliveryStepMs));
    }
}

void relay(int master, int slave, int connection)
{
    Flow out {master, connection, {}};
    Flow in {connection, master, {}};
    bool running = true;
    while (running) {
        pollfd fds[2] = {
            {master, static_cast<short>((out.empty() ? POLLIN : 0) | (in.empty() ? 0 : POLLOUT)), 0},
            {connection, static_cast<short>((in.empty() ? POLLIN : 0) | (out.empty() ? 0 : POLLOUT)), 0},
        };
        if (::poll(fds, 2, -1) < 0) {
            running = errno == EINTR;
            continue;
        }
        if ((fds[0].revents | fds[1].revents) & (POLLERR | POLLNVAL)) {
            break;
        }
        if (fds[0].revents & POLLIN) {
            running = out.fill() && running;
        }
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            // Hung up with bytes still buffered for the port: they go out
            // below.
            running = in.empty() && in.fill() && running;
        }
        if (!out.empty() && (fds[1].revents & POLLOUT)) {
            running = out.drain() && running;
        }
        if (!in.empty() && (fds[0].revents & POLLOUT)) {
            running = in.drain() && running;
        }
    }
    deliverRest(in, slave);
}

// A raw pseudo terminal: the master (non-blocking) and its device name.
int openTerminal(std::string& deviceName)
{
    int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master < 0) {
        return -1;
    }
    char name[64];
    termios settings;
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname_r(master, name, sizeof name) != 0 ||
        ::tcgetattr(master, &settings) != 0) {
        ::close(master);
        return -1;
    }
    ::cfmakeraw(&settings);
    ::tcsetattr(master, TCSANOW, &settings);
    deviceName = name;
    return master;
}

}  // namespace

std::shared_ptr<PortRelay> PortRelay::start(const std::string& pairSocket, const std::string& endSocket,
                                            std::string& error)
{
    if (endSocket.size() + 1 >= sizeof(sockaddr_un::sun_path)) {
        error = "the pair's name and PELLAN_NAMESPACE are too long";
        return nullptr;
    }
    int endFd = bindTo(endSocket);
    if (endFd < 0) {
        error = "the end is held by another program";
        return nullptr;
    }
    std::string deviceName;
    int master = openTerminal(deviceName);
    // The relay keeps the device open itself, so that the master stays
    // usable while the program has not opened the port or has closed it.
    int slave = master >= 0 ? ::open(deviceName.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    if (slave < 0) {
        error = std::string("no pseudo terminal: ") + std::strerror(errno);
        if (master >= 0) {
            ::close(master);
        }
        ::close(endFd);
        return nullptr;
    }
    std::shared_ptr<PortRelay> relay(new PortRelay(pairSocket, deviceName, master, slave, endFd));
    try {
        std::thread([relay] { relay->run(); }).detach();
    } catch (const std::exception& failure) {
        error = std::string("no relay thread: ") + failure.what();
        relay->finish();
        return nullptr;
    }
    return relay;
}

PortRelay::PortRelay(std::string pairSocket, std::string deviceName, int master, int slave, int endSocket)
    : m_pairSocket(std::move(pairSocket)),
      m_deviceName(std::move(deviceName)),
      m_master(master),
      m_slave(slave),
      m_endSocket(endSocket)
{
}

bool PortRelay::running() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_ended;
}

void PortRelay::run()
{
    int connection = meet(m_pairSocket);
    int flags = ::fcntl(connection, F_GETFL);
    ::fcntl(connection, F_SETFL, flags | O_NONBLOCK);
    relay(m_master, m_slave, connection);
    ::close(connection);
    finish();
}

void PortRelay::finish()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Closing the master hangs up the port for whoever has it open.
    ::close(m_master);
    ::close(m_slave);
    ::close(m_endSocket);
    m_ended = true;
}

}  // namespace pellan

#include "QuorNet/enet/ENetHostWake.h"

#include <enet/enet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zel::enet {

ENetHostWake::ENetHostWake() : m_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (m_fd < 0) {
        throw std::system_error(errno, std::generic_category(), "ENetHostWake: eventfd");
    }
}

ENetHostWake::~ENetHostWake()
{
    ::close(m_fd);
}

void ENetHostWake::signal()
{
    if (!m_signalled.exchange(true)) {
        const std::uint64_t one = 1;
        // A write fails only when the count would overflow, which one write
        // per wait cannot reach.
        [[maybe_unused]] const ssize_t written = ::write(m_fd, &one, sizeof one);
    }
}

void ENetHostWake::signalOnWorker()
{
    m_signalledOnWorker = true;
}

bool ENetHostWake::wait(ENetHost* host, std::uint32_t timeoutMs)
{
    if (m_signalledOnWorker) {
        // The socket was not looked at: the next wait's poll finds a
        // datagram that came meanwhile, and any signal of another thread.
        m_signalledOnWorker = false;
        return false;
    }
    pollfd ready[2] = {{static_cast<int>(host->socket), POLLIN, 0}, {m_fd, POLLIN, 0}};
    const int count = ::poll(ready, 2, static_cast<int>(timeoutMs));
    if (count <= 0) {
        return true;
    }
    if ((ready[1].revents & POLLIN) != 0) {
        // Taken before the flag is cleared, so the flag cannot stay set with
        // nothing to read. A signal between the two writes nothing; its
        // command was queued before it, and the worker runs the queue after
        // every wait, before it waits again.
        std::uint64_t taken = 0;
        [[maybe_unused]] const ssize_t drained = ::read(m_fd, &taken, sizeof taken);
        m_signalled.store(false);
    }
    return ready[0].revents != 0;
}

} // namespace zel::enet

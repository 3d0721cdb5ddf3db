/*
 * Owns one platform socket handle, either created for a type or filled in by accept on a listening
 * socket, and releases it on close or destruction. bind and connect first build a platform address
 * and fail without calling the platform when port or address is unusable. The data and wait calls
 * pass the handle on and return the platform's answer unchanged. connect and accept set the
 * connected flag, shutdown and close clear it, and the destructor reads it to choose its steps.
 */
#include "ZelGeneral/network/ZelSocket.h"

#include <optional>

namespace zel::network {

namespace {

// The platform address of port and address; none for a port outside 0 to
// 0xFFFF or without an address.
std::optional<DDSocketAddress> socketAddressOf(std::int32_t port, const char* address)
{
    // Checked before the cast below, which would wrap 65536 to port 0. Port 0 itself passes.
    if (port < 0 || port > 0xFFFF || address == nullptr) {
        return std::nullopt;
    }
    DDSocketAddress target(static_cast<std::uint16_t>(port));
    target.address = address;
    return target;
}

} // namespace

// Without a handle: the state accept needs in its target.
ZelSocket::ZelSocket() : m_type(-1), m_handle(DDSocket::kInvalidSocket), m_platform(), m_connected(false) {}

ZelSocket::ZelSocket(std::int32_t type) : m_type(type), m_handle(DDSocket::kInvalidSocket), m_platform(), m_connected(false)
{
    m_handle = m_platform.create(type);
}

ZelSocket::~ZelSocket()
{
    if (!hasHandle()) {
        return;
    }
    if (m_connected) {
        shutdown(DDSocket::kShutdownBoth);
    }
    close();
}

bool ZelSocket::bind(std::int32_t port, const char* address)
{
    const std::optional<DDSocketAddress> target = socketAddressOf(port, address);
    return target && m_platform.bind(m_handle, *target);
}

bool ZelSocket::setReuseAddress()
{
    return m_platform.setReuseAddress(m_handle);
}

bool ZelSocket::listen()
{
    return m_platform.listen(m_handle);
}

bool ZelSocket::connect(std::int32_t port, const char* address)
{
    const std::optional<DDSocketAddress> target = socketAddressOf(port, address);
    if (!target) {
        return false;
    }
    // A failed attempt also clears the flag left by an earlier connection.
    m_connected = m_platform.connect(m_handle, *target);
    return m_connected;
}

bool ZelSocket::accept(ZelSocket& target, SocketAddress& peer)
{
    // Taking a new handle over an old one would lose the old one unclosed. The check comes before
    // the platform's accept, so a refused call takes no waiting connection.
    if (target.hasHandle()) {
        return false;
    }
    DDSocketAddress from;
    const std::int32_t handle = m_platform.accept(m_handle, from);
    if (handle == DDSocket::kInvalidSocket) {
        return false;
    }
    target.m_handle = handle;
    target.m_type = m_type;
    target.m_connected = true;
    peer.port = from.port;
    peer.address = from.address;
    return true;
}

std::int32_t ZelSocket::send(const void* bytes, std::int32_t length)
{
    return m_platform.send(m_handle, bytes, length);
}

std::int32_t ZelSocket::receive(void* buffer, std::int32_t size)
{
    return m_platform.receive(m_handle, buffer, size);
}

bool ZelSocket::waitReadable(std::int32_t milliseconds)
{
    return m_platform.waitReadable(m_handle, milliseconds);
}

bool ZelSocket::waitWritable(std::int32_t milliseconds)
{
    return m_platform.waitWritable(m_handle, milliseconds);
}

bool ZelSocket::shutdown(std::int32_t direction)
{
    // Cleared for every direction and even if the platform call fails, so the destructor then goes
    // straight to close.
    m_connected = false;
    return m_platform.shutdown(m_handle, direction);
}

bool ZelSocket::close()
{
    // On failure handle and flag stay as they were, and close can be called again.
    if (!m_platform.close(m_handle)) {
        return false;
    }
    m_handle = DDSocket::kInvalidSocket;
    m_connected = false;
    return true;
}

std::int32_t ZelSocket::getLastError() const
{
    return m_platform.getLastError();
}

std::int32_t ZelSocket::getLocalPort() const
{
    return hasHandle() ? m_platform.getLocalPort(m_handle) : 0;
}

} // namespace zel::network

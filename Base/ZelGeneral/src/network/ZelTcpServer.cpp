#include "ZelGeneral/network/ZelTcpServer.h"

#include "ZelBasic/DebugInfo.h"

using zel::network::ZelSocket;

ZelTcpServer::ZelTcpServer(std::int32_t port, const char* address)
    : m_client(), m_readTimeout(-1), m_writeTimeout(-1), m_connected(false), m_listener(ZelSocket::kTypeTcp),
      m_clientAddress()
{
    m_listener.setReuseAddress();
    if (!m_listener.bind(port, address)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_listener.getLastError());
        m_listener.close();
        return;
    }
    if (!m_listener.listen()) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_listener.getLastError());
        m_listener.close();
    }
}

bool ZelTcpServer::accept(std::int32_t milliseconds)
{
    if (milliseconds >= 0 && !m_listener.waitReadable(milliseconds)) {
        return false;
    }
    m_connected = m_listener.accept(m_client, m_clientAddress);
    return m_connected;
}

std::int32_t ZelTcpServer::send(const void* bytes, std::int32_t length)
{
    if (m_writeTimeout >= 0 && !m_client.waitWritable(m_writeTimeout)) {
        return 0;
    }
    return m_client.send(bytes, length);
}

std::int32_t ZelTcpServer::receive(void* buffer, std::int32_t size)
{
    if (size <= 0) {
        return 0;
    }
    if (m_readTimeout >= 0 && !m_client.waitReadable(m_readTimeout)) {
        return 0;
    }
    const std::int32_t received = m_client.receive(buffer, size);
    if (received <= 0) {
        m_connected = false;
    }
    return received;
}

void ZelTcpServer::disconnect()
{
    m_connected = false;
    if (!m_client.hasHandle()) {
        return;
    }
    m_client.shutdown(DDSocket::kShutdownSend);
    m_client.close();
}

/*
 * Serves one TCP client at a time: the constructor binds and listens, accept takes a client, send
 * and receive talk to it, and disconnect lets it go. Three clocks can limit a receive: the read
 * timeout of the call, the idle time since the client was last heard, and the time an open frame
 * may take. The last two drop the client, while the first just ends the call. All times are
 * differences of one replaceable tick source.
 */
#include "ZelGeneral/network/ZelTcpServer.h"

#include "ZelBasic/DebugInfo.h"

using zel::network::ZelSocket;

namespace {

// The longest single wait of a receive that watches the idle time.
constexpr std::int64_t kIdleLookMs = 1000;

// The time of a limit left after the ticks since its start; -1 without limit.
std::int64_t tcpLimitLeft(std::int32_t limit, std::uint32_t since)
{
    if (limit < 0) {
        return -1;
    }
    // A limit of 5000 after 1200 ticks leaves 3800, and after 5000 or more leaves 0. The callers
    // subtract unsigned ticks, so a counter that wraps from 0xFFFFFFF0 to 0x10 still gives 32.
    return since >= static_cast<std::uint32_t>(limit) ? 0 : limit - static_cast<std::int64_t>(since);
}

} // namespace

ZelTcpServer::ZelTcpServer(std::int32_t port, const char* address)
    : m_client(), m_readTimeout(-1), m_writeTimeout(-1), m_connected(false), m_listener(ZelSocket::kTypeTcp),
      m_clientAddress(), m_idleTimeout(-1), m_ticks(&OSH_getTickCount), m_lastHeard(0),
      m_frameTimeout(-1), m_frameOpen(false), m_frameStart(0), m_frameOverdue(false), m_frameTooSlow(false)
{
    // Has to come before bind, which is where the option takes effect.
    m_listener.setReuseAddress();
    if (!m_listener.bind(port, address)) {
        // The error is read before close, whose own platform call could replace it.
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
    // A negative time skips this wait and goes straight to the listener's accept.
    if (milliseconds >= 0 && !m_listener.waitReadable(milliseconds)) {
        return false;
    }
    // Fails while m_client still has a handle, so disconnect must come before the next accept.
    m_connected = m_listener.accept(m_client, m_clientAddress);
    m_lastHeard = m_ticks();
    m_frameOpen = false;
    m_frameOverdue = false;
    m_frameTooSlow = false;
    return m_connected;
}

void ZelTcpServer::setIdleTimeout(std::int32_t milliseconds, ZelStopWatch::TickSource ticks)
{
    m_idleTimeout = milliseconds;
    m_ticks = ticks != nullptr ? ticks : &OSH_getTickCount;
    // Ticks of two sources can't be compared, so the silence is counted afresh from the new one.
    m_lastHeard = m_ticks();
}

void ZelTcpServer::setFrameOpen(bool open)
{
    // Repeated opening keeps the first start; otherwise a client sending byte by byte could
    // stretch its frame without end.
    if (open && !m_frameOpen) {
        m_frameStart = m_ticks();
    }
    if (!open) {
        m_frameOverdue = false;
    }
    m_frameOpen = open;
}

// The nearer of the two limits, -1 if neither applies: idle 3000 and frame 800 give 800, idle -1
// and frame 800 also give 800.
std::int64_t ZelTcpServer::timeLeft() const
{
    const std::uint32_t now = m_ticks();
    const std::int64_t idle = tcpLimitLeft(m_idleTimeout, now - m_lastHeard);
    const std::int64_t frame = m_frameOpen ? tcpLimitLeft(m_frameTimeout, now - m_frameStart) : -1;
    if (idle < 0 || frame < 0) {
        return idle < 0 ? frame : idle;
    }
    return idle < frame ? idle : frame;
}

// Returns the full length, a smaller count once the write time is up, or -1 on a send error even
// if part has gone out. The write time covers the whole call, not each part.
std::int32_t ZelTcpServer::send(const void* bytes, std::int32_t length)
{
    const char* next = static_cast<const char*>(bytes);
    std::int32_t sent = 0;
    const std::uint32_t start = m_ticks();
    while (sent < length) {
        if (m_writeTimeout >= 0 && !m_client.waitWritable(0)) {
            // The client takes nothing now: the time is looked at only then.
            const std::int64_t left = tcpLimitLeft(m_writeTimeout, m_ticks() - start);
            if (left == 0) {
                return sent;
            }
            // The result isn't needed: the loop polls again and then looks at the ticks.
            m_client.waitWritable(static_cast<std::int32_t>(left < kIdleLookMs ? left : kIdleLookMs));
            continue;
        }
        const std::int32_t part = m_client.send(next + sent, length - sent);
        if (part < 0) {
            return -1;
        }
        sent += part;
    }
    return sent;
}

// A return of 0 has two meanings, told apart by m_connected: still set, no data came within the
// read time or size was not positive; cleared, the client closed or was dropped.
std::int32_t ZelTcpServer::receive(void* buffer, std::int32_t size)
{
    if (size <= 0) {
        return 0;
    }
    if (m_idleTimeout >= 0 || (m_frameOpen && m_frameTimeout >= 0)) {
        // Waits in slices so that a silent or slow client is seen within a
        // second of its time, also on an injected tick source.
        std::int64_t readLeft = m_readTimeout;
        for (;;) {
            const std::int64_t left = timeLeft();
            if (left == 0) {
                const std::uint32_t now = m_ticks();
                const bool frameUp = m_frameOpen && tcpLimitLeft(m_frameTimeout, now - m_frameStart) == 0;
                // The frame's rest may be waiting: read once before the
                // frame's time (and not the silence) drops the client.
                if (frameUp && !m_frameOverdue && tcpLimitLeft(m_idleTimeout, now - m_lastHeard) != 0 &&
                    m_client.waitReadable(0)) {
                    m_frameOverdue = true;
                    break;
                }
                m_frameTooSlow = frameUp;
                m_connected = false;
                return 0;
            }
            // left is not -1 here, as the branch is entered only with an idle or frame limit in
            // force. A read time of 2500 is waited as 1000, 1000 and 500.
            std::int64_t slice = left < kIdleLookMs ? left : kIdleLookMs;
            if (readLeft >= 0 && readLeft < slice) {
                slice = readLeft;
            }
            if (m_client.waitReadable(static_cast<std::int32_t>(slice))) {
                break;
            }
            if (readLeft >= 0) {
                readLeft -= slice;
                if (readLeft <= 0) {
                    return 0;
                }
            }
        }
    } else if (m_readTimeout >= 0 && !m_client.waitReadable(m_readTimeout)) {
        return 0;
    }
    const std::int32_t received = m_client.receive(buffer, size);
    if (received <= 0) {
        m_connected = false;
    } else {
        // Received bytes restart the silence but not the frame's time.
        m_lastHeard = m_ticks();
    }
    return received;
}

void ZelTcpServer::disconnect()
{
    m_connected = false;
    if (!m_client.hasHandle()) {
        return;
    }
    // Ends the sending side first so that the client sees the end of the stream.
    m_client.shutdown(DDSocket::kShutdownSend);
    m_client.close();
}

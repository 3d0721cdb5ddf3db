// ZelTcpServer: a TCP server for one client at a time, built from a
// listening socket and the socket of the connected client.
//
// Serving loop:
//     ZelTcpServer server(4490);
//     while (running) {
//         if (!server.accept(-1)) continue;
//         server.setReadTimeout(100);
//         while (server.isConnected()) { n = server.receive(...); ... }
//         server.disconnect();
//     }
// A receive that answers 0 because of the read time-out leaves the server
// connected; one that answers 0 because the client closed (or fails because
// the connection broke) clears the connected flag.
//
// With an idle time-out, a client that has sent nothing for that long since
// it was accepted or last sent is dropped: the receive that finds it so
// answers 0 and clears the connected flag, so that a silent client cannot
// hold the one connection for ever. A receive without read time-out then
// waits no longer than the idle time left, looking at the tick source at
// least once a second.
//
// With a frame time-out, a frame the client has begun must be complete
// within that time, however it trickles in: the caller says after each
// receive whether a frame is still open (setFrameOpen), and a receive that
// finds one open for that long drops the client as the idle time-out does
// (wasFrameTooSlow then tells which of the two it was). Bytes already
// waiting then are read first, once: the rest of the frame may have come
// while the server was busy elsewhere (in its sends), and a client is
// dropped only when that read does not end the frame.
//
// With a write time-out, a send waits no longer than that for a client that
// takes no data (one that never reads its replies would otherwise hold the
// server in the send for ever): it answers what went out by then, and the
// caller drops the client. The three times are counted on the tick source
// of setIdleTimeout.
#ifndef ZELGENERAL_NETWORK_ZELTCPSERVER_H
#define ZELGENERAL_NETWORK_ZELTCPSERVER_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/network/ZelSocket.h"

class ZelTcpServer {
public:
    // Listens on the port (0: a free one) of the address (by default the
    // loopback address). A failed bind or listen is reported with the
    // socket error code; the server then accepts nothing.
    explicit ZelTcpServer(std::int32_t port, const char* address = zel::network::ZelSocket::kLoopbackAddress);
    ZelTcpServer(const ZelTcpServer&) = delete;
    ZelTcpServer& operator=(const ZelTcpServer&) = delete;

    // -1 (the default): receive waits for data without limit.
    void setReadTimeout(std::int32_t milliseconds) { m_readTimeout = milliseconds; }
    // -1 (the default): a silent client stays. Counted on the tick source.
    void setIdleTimeout(std::int32_t milliseconds, ZelStopWatch::TickSource ticks = &OSH_getTickCount);
    // -1 (the default): a frame may take any time.
    void setFrameTimeout(std::int32_t milliseconds) { m_frameTimeout = milliseconds; }
    // -1 (the default): a send waits until the client takes every byte.
    void setWriteTimeout(std::int32_t milliseconds) { m_writeTimeout = milliseconds; }
    // Open: a frame has begun and not ended; its time counts from the
    // first call that opens it.
    void setFrameOpen(bool open);
    // The last client was dropped because its frame took too long.
    bool wasFrameTooSlow() const { return m_frameTooSlow; }
    // With 0 or more, waits that long for a client and answers false when
    // none came; then accepts it. The result is the new connected flag.
    bool accept(std::int32_t milliseconds);
    // Every byte; with a write time-out, the bytes the client took within
    // that time (fewer than the length when it took no more), each wait
    // watching the tick source at least once a second. -1 when the
    // connection failed, also after a part went out.
    std::int32_t send(const void* bytes, std::int32_t length);
    // 0 when no data came within the read time-out (or for a size of 0).
    std::int32_t receive(void* buffer, std::int32_t size);
    // Ends the client's connection: shuts its sending direction down and
    // closes it in any case, so that the next client can be accepted.
    void disconnect();

    bool isConnected() const { return m_connected; }
    bool isListening() const { return m_listener.hasHandle(); }
    const zel::network::SocketAddress& getClientAddress() const { return m_clientAddress; }
    // The port listened on; 0 when not listening.
    std::int32_t getPort() const { return m_listener.getLocalPort(); }

private:
    // The time left before the client is dropped for silence or for a slow
    // frame (0 when up); -1 when neither applies.
    std::int64_t timeLeft() const;

    zel::network::ZelSocket m_client;
    std::int32_t m_readTimeout;
    std::int32_t m_writeTimeout;
    bool m_connected;
    zel::network::ZelSocket m_listener;
    zel::network::SocketAddress m_clientAddress;
    std::int32_t m_idleTimeout;
    ZelStopWatch::TickSource m_ticks;
    std::uint32_t m_lastHeard;
    std::int32_t m_frameTimeout;
    bool m_frameOpen;
    std::uint32_t m_frameStart;
    // The open frame's time was up at the last receive, which read the
    // bytes waiting then.
    bool m_frameOverdue;
    bool m_frameTooSlow;
};

#endif

#include "EvrHandler/EvrLineServer.h"

#include "EvrHandler/EvrMessage.h"
#include "Hw/PrintList.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace evr {

namespace {

constexpr std::int32_t kLineServerReadTimeout = 100;
constexpr std::int32_t kLineServerAcceptWait = 200;

} // namespace

EvrLineServer::EvrLineServer(std::int32_t port, const EvrServerSettings& settings, std::int32_t ownId,
                             std::int32_t handlerId, const Channel& channel)
    : ZelProcess(ownId, ProcessSetup{TaskPriority::kEvrLineServer, StackSize{65536}, MailboxSize{channel.mailboxSize}},
                 channel.processName, nullptr, true),
      m_settings(settings),
      m_server(port, settings.bindAddress.c_str()),
      m_handlerId(handlerId),
      m_channel(channel)
{
    printText("Server mode at port=%d", static_cast<int>(m_server.getPort()));
}

void EvrLineServer::run()
{
    for (;;) {
        if (!m_settings.acceptClient(m_server, kLineServerAcceptWait)) {
            onNoMail();
            continue;
        }
        m_server.setIdleTimeout(m_settings.idleTimeoutMs, m_settings.ticks);
        m_server.setFrameTimeout(m_settings.frameTimeoutMs);
        m_server.setWriteTimeout(m_settings.frameTimeoutMs);
        onClientAttached();
        sendNotice(m_channel.attachedNotice);
        serveClient();
    }
}

void EvrLineServer::serveClient()
{
    m_lines.clear();
    ZelMail mail;
    bool bytesCame = false;
    while (m_server.isConnected()) {
        // An awaited mail is taken the moment it comes; the client's bytes
        // are then only looked at between the waits, and read on without a
        // wait while they keep coming.
        const bool awaiting = awaitsMail();
        if (awaiting && !bytesCame ? receiveTimeout(mail, kLineServerReadTimeout) : tryReceive(mail)) {
            onMail(mail);
            continue;
        }
        onNoMail();
        if (serveWaitingLine()) {
            continue;
        }
        bytesCame = readClient(awaiting ? 0 : kLineServerReadTimeout);
    }
    if (m_server.wasFrameTooSlow()) {
        printText("Client %s sent no whole frame within %d s, connection closed",
                  m_server.getClientAddress().address.c_str(), static_cast<int>(m_settings.frameTimeoutMs / 1000));
    }
    m_server.disconnect();
    onClientLost();
    sendNotice(m_channel.lostNotice);
}

bool EvrLineServer::readClient(std::int32_t milliseconds)
{
    char buffer[FrameLineCollector::kMaxLine + 1];
    m_server.setReadTimeout(milliseconds);
    const std::int32_t received = m_server.receive(buffer, FrameLineCollector::kMaxLine);
    if (received > 0) {
        bool ended = false;
        m_lines.add(buffer, static_cast<std::size_t>(received), [this, &ended](const std::string& line, bool overlong) {
            ended = true;
            onLine(line, overlong);
        });
        // A line open after one that ended here is a new frame.
        if (ended) {
            m_server.setFrameOpen(false);
        }
        m_server.setFrameOpen(m_lines.hasOpenLine());
    } else if (received < 0) {
        onReceiveFailed();
    }
    return received > 0;
}

void EvrLineServer::sendNotice(std::int32_t type)
{
    EvrMessage notice(kNoticeMail);
    notice.setRequestType(type);
    send(ProcessIdent(m_handlerId), notice);
}

void EvrLineServer::sendFrame(const std::string& frame)
{
    if (!m_server.isConnected()) {
        return;
    }
    const std::int32_t length = static_cast<std::int32_t>(frame.size());
    const std::int32_t sent = m_server.send(frame.data(), length);
    // Either ends the connection: said once, and nothing more is sent.
    if (sent < 0) {
        printText("Client %s closed the connection before its answer", m_server.getClientAddress().address.c_str());
        m_server.disconnect();
    } else if (sent < length) {
        printText("Client %s took no answer within %d s, connection closed",
                  m_server.getClientAddress().address.c_str(), static_cast<int>(m_settings.frameTimeoutMs / 1000));
        m_server.disconnect();
    }
}

} // namespace evr

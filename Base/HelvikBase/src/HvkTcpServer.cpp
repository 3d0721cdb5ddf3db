#include "HelvikBase/HvkTcpServer.h"

#include "HelvikBase/HvkReplies.h"
#include "HelvikBase/HvkRequests.h"
#include "HelvikBase/HvkRespMsgList.h"
#include "Hw/PrintList.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/network/ZelSocket.h"
#include "ZelGeneral/process/MailServer.h"

namespace {

const char kHvkTcpServerSource[] = "HelvikBase/Source/HvkTcpServer";
const char kPiggybackFrameHvk[] = "$0137:-1,-1,ALL,*ABCD\r\n";
constexpr std::uint32_t kMailWaitHvk = 5;
constexpr std::uint32_t kDeliveryWaitHvk = 10000;

bool isAnswerIdHvk(std::int32_t id)
{
    switch (id) {
    case hvk::kStatusRespMail:
    case hvk::kSignalListRespMail:
    case hvk::kLockRespMail:
    case hvk::kSignalInfoRespMail:
    case hvk::kSignalValueRespMail:
    case hvk::kSetValueRespMail:
    case hvk::kConfigTextRespMail:
    case hvk::kTransmitSyncRespMail:
    case hvk::kDiagnosticRespMail:
    case hvk::kConnectRespMail:
        return true;
    default:
        return false;
    }
}

} // namespace

HvkTcpServer::HvkTcpServer(RespMsgList& entries, std::int32_t port, const char* address, std::int32_t updatePort,
                           std::int32_t ownId, std::int32_t processId, ZelStopWatch::TickSource ticks,
                           std::int32_t idleTimeoutMs, std::int32_t frameTimeoutMs)
    : ZelProcess(ownId, kSetup, "HvkTcpServer", nullptr, false),
      m_entries(entries),
      m_listener(port, address),
      m_address(address),
      m_updatePort(updatePort),
      m_processId(processId),
      m_state(kNoClient),
      m_node(0),
      m_command(0),
      m_status(hvk::kStatusReady),
      m_piggyback(false),
      m_syncOn(false),
      m_ticks(ticks),
      m_idleTimeoutMs(idleTimeoutMs),
      m_frameTimeoutMs(frameTimeoutMs),
      m_answers(ticks, static_cast<std::int32_t>(kAnswerTimeoutMs)),
      m_lines(),
      m_waiting()
{
    printText("Server mode at port=%d", static_cast<int>(m_listener.getPort()));
}

void HvkTcpServer::run()
{
    MailServer::instance();
    printText("Starting HVK server");
    greetStatusServer();
    // A port that could not be bound (reported by the server) serves nothing.
    while (m_listener.isListening()) {
        if (m_listener.accept(-1)) {
            m_listener.setIdleTimeout(m_idleTimeoutMs, m_ticks);
            m_listener.setFrameTimeout(m_frameTimeoutMs);
            m_listener.setWriteTimeout(m_frameTimeoutMs);
            serveClient();
        }
    }
}

void HvkTcpServer::greetStatusServer()
{
    zel::network::ZelSocket client(zel::network::ZelSocket::kTypeTcp);
    const char* const host = m_address == "0.0.0.0" ? zel::network::ZelSocket::kLoopbackAddress : m_address.c_str();
    if (!client.connect(m_updatePort, host)) {
        DebugInfo::reportAssert(kHvkTcpServerSource, __LINE__);
    }
    if (client.send("READY", 5) < 0) {
        DebugInfo::reportAssert(kHvkTcpServerSource, __LINE__);
    }
    client.close();
}

void HvkTcpServer::serveClient()
{
    m_entries.clear();
    m_lines.clear();
    m_waiting.clear();
    sendNotice(hvk::kClientConnected);
    m_state = kReady;
    char buffer[hvk::kMaxLine];
    ZelMail mail;
    while (m_listener.isConnected()) {
        const bool lineWaits = m_state == kReady && !m_waiting.empty();
        if (lineWaits ? tryReceive(mail) : receiveTimeout(mail, kMailWaitHvk)) {
            onMail(mail);
            continue;
        }
        std::uint8_t sequence = 0;
        if (m_state == kAwaiting && m_answers.timedOut(sequence)) {
            m_state = kReady;
            sendCodeReply(hvk::kUnspecifiedError);
        }
        if (m_state == kReady && !m_waiting.empty()) {
            const WaitingLine next = m_waiting.front();
            m_waiting.pop_front();
            if (next.overlong) {
                sendCodeReply(hvk::kSyntaxError);
                m_node = 0;
                m_command = 0;
            } else {
                parseFrame(next.line);
            }
            continue;
        }
        if (m_waiting.size() >= kMaxWaitingRequests) {
            continue;
        }
        m_listener.setReadTimeout((m_state == kAwaiting || m_syncOn) ? 0 : -1);
        const std::int32_t received = m_listener.receive(buffer, static_cast<std::int32_t>(sizeof buffer));
        if (received > 0) {
            bool ended = false;
            m_lines.add(buffer, static_cast<std::size_t>(received),
                        [this, &ended](const std::string& line, bool overlong) {
                            ended = true;
                            m_waiting.push_back(WaitingLine{line, overlong});
                        });
            // A line open after one that ended here is a new frame.
            if (ended) {
                m_listener.setFrameOpen(false);
            }
            m_listener.setFrameOpen(m_lines.hasOpenLine());
        } else if (received < 0) {
            break;
        }
    }
    if (m_listener.wasFrameTooSlow()) {
        printText("Client %s sent no whole request within %d s, connection closed",
                  m_listener.getClientAddress().address.c_str(), static_cast<int>(m_frameTimeoutMs / 1000));
    }
    m_listener.disconnect();
    m_answers.abandon();
    m_syncOn = false;
    m_state = kNoClient;
    m_waiting.clear();
    m_entries.clear();
    sendNotice(hvk::kClientLost);
}

void HvkTcpServer::sendNotice(std::int32_t command)
{
    HvkReqMsg notice(hvk::kClientNoticeMail);
    notice.setCommand(command);
    if (!sendTimeout(ProcessIdent(m_processId), notice, kDeliveryWaitHvk)) {
        DebugInfo::reportAssert(kHvkTcpServerSource, __LINE__);
    }
}

void HvkTcpServer::sendAll(const std::string& bytes)
{
    if (!m_listener.isConnected()) {
        return;
    }
    // A failed connection is found by the next receive.
    const std::int32_t length = static_cast<std::int32_t>(bytes.size());
    const std::int32_t sent = m_listener.send(bytes.data(), length);
    if (sent >= 0 && sent < length) {
        printText("Client %s took no answer within %d s, connection closed",
                  m_listener.getClientAddress().address.c_str(), static_cast<int>(m_frameTimeoutMs / 1000));
        m_listener.disconnect();
    }
}

void HvkTcpServer::sendCodeReply(std::uint8_t code)
{
    sendAll(hvk::codeReply(m_node, m_command, code));
}

void HvkTcpServer::parseFrame(const std::string& frame)
{
    hvk::Frame parsed;
    switch (hvk::checkFrame(frame, parsed)) {
    case hvk::FrameCheck::kTooFewTokens:
        sendCodeReply(hvk::kSyntaxError);
        return;
    case hvk::FrameCheck::kBadShape:
    case hvk::FrameCheck::kBadHeader:
        sendCodeReply(hvk::kSyntaxError);
        m_node = 0;
        m_command = 0;
        return;
    case hvk::FrameCheck::kUnknownCommand:
        sendAll(hvk::codeReply(parsed.node, parsed.command, hvk::kSyntaxError));
        m_node = 0;
        m_command = 0;
        return;
    case hvk::FrameCheck::kGood:
        break;
    }
    m_node = parsed.node;
    m_command = parsed.command;
    RespMsgList* list = &m_entries;
    list->clear();
    HvkRequest request = buildHvkRequest(parsed);
    if (request.setsPiggyback) {
        m_piggyback = request.piggyback;
    }
    if (!request.textReply.empty()) {
        sendAll(request.textReply);
        return;
    }
    if (request.code != hvk::kAck) {
        sendCodeReply(request.code);
        return;
    }
    for (const RespDataBlock& entry : request.entries) {
        list->add(entry);
    }
    if (!m_answers.await(request.answerId, 0)) {
        list->clear();
        sendCodeReply(hvk::kUnspecifiedError);
        return;
    }
    if (!sendTimeout(ProcessIdent(m_processId), *request.mail, kDeliveryWaitHvk)) {
        m_answers.withdraw();
        list->clear();
        sendCodeReply(hvk::kUnspecifiedError);
        return;
    }
    m_state = kAwaiting;
}

void HvkTcpServer::onMail(ZelMail& mail)
{
    const std::int32_t id = mail.getMsgId();
    if (id == hvk::kSyncNotificationMail) {
        if (m_piggyback) {
            // The piggyback request waits for no other answer.
            if (m_state == kReady) {
                parseFrame(kPiggybackFrameHvk);
            }
        } else if (m_state != kNoClient) {
            sendAll(hvk::syncNotification(m_node));
        }
        return;
    }
    if (!isAnswerIdHvk(id)) {
        return;
    }
    if (mail.getSender().getProcessId() != m_processId) {
        DebugInfo::reportAssertValue(kHvkTcpServerSource, __LINE__, id);
        return;
    }
    // The late answer of a request answered 255, or one of a client that
    // has gone, is dropped: it never stands for another request's answer.
    std::uint8_t sequence = 0;
    if (!m_answers.take(id, sequence) || m_state != kAwaiting) {
        return;
    }
    m_state = kReady;
    onAnswer(mail);
}

void HvkTcpServer::onAnswer(ZelMail& mail)
{
    const std::int32_t id = mail.getMsgId();
    switch (id) {
    case hvk::kStatusRespMail: {
        HvkRespMsg answer(id);
        answer.fromMail(mail);
        m_status = answer.getStatus();
        sendAll(hvk::statusReply(m_node, m_status));
        return;
    }
    case hvk::kSignalListRespMail:
    case hvk::kSignalInfoRespMail:
    case hvk::kSignalValueRespMail: {
        HvkGenRespMsg answer(id);
        answer.fromMail(mail);
        RespDataBlockList entries;
        m_entries.takeAll(entries);
        if (entries.count != answer.getCount()) {
            DebugInfo::reportAssert(kHvkTcpServerSource, __LINE__);
        }
        const std::uint8_t code = id == hvk::kSignalListRespMail ? 0xb1 : (id == hvk::kSignalInfoRespMail ? 0xb6 : 0xb7);
        for (const std::string& piece : hvk::listReply(m_node, code, entries)) {
            sendAll(piece);
        }
        return;
    }
    case hvk::kConfigTextRespMail: {
        HvkGenRespMsg answer(id);
        answer.fromMail(mail);
        ZelString text;
        if (answer.isFailed()) {
            sendAll(hvk::configurationCodeReply(m_node, answer.getCode()));
        } else if (m_entries.getObserverText(text)) {
            sendAll(hvk::configurationTextReply(m_node, text.c_str()));
        } else {
            sendAll(hvk::configurationCodeReply(m_node, 0xbf));
        }
        return;
    }
    case hvk::kTransmitSyncRespMail: {
        mail.rewind();
        const bool on = mail.getBool();
        printText(on ? "Set receive timeout to 0\n" : "Set receive timeout to -1\n");
        m_syncOn = on;
        sendAll(hvk::transmitSyncReply(m_node, on));
        return;
    }
    default: {
        HvkGenRespMsg answer(id);
        answer.fromMail(mail);
        sendCodeReply(answer.getCode());
        return;
    }
    }
}

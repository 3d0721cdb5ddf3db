#include "EvrHandler/OtaTcpServer.h"

#include "Base/Mail/CmdButtonMail.h"
#include "Base/Mail/FileBoxMail.h"
#include "EvrHandler/EvrFrame.h"
#include "EvrHandler/EvrReplyMessages.h"
#include "EvrHandler/OtaReplyFrames.h"
#include "Hw/PrintList.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

#include <vector>

namespace evr {

namespace {

// The handler's answer mail to a request type that awaits one.
std::int32_t answerMailOta(std::int32_t requestType)
{
    switch (requestType) {
    case kMachineIdentity: return kMachineIdReplyMail;
    case kParameterWrite: return kWriteReplyMail;
    case kParameterRead: return kValueReplyMail;
    case kItemIdByName: return kItemIdReplyMail;
    case kItemDescription: return kItemDescriptionReplyMail;
    case kEventIdByName: return kEventIdReplyMail;
    case kEventDescription: return kEventDescriptionReplyMail;
    default: return 0;
    }
}

} // namespace

OtaTcpServer::OtaTcpServer(std::int32_t port, const EvrServerSettings& settings, std::int32_t ownId,
                           std::int32_t handlerId)
    : EvrLineServer(port, settings, ownId, handlerId, Channel{"OtaTcpServer", 500, kCmdClientAttached, kCmdClientLost}),
      m_serverState(0),
      m_parser(settings.checkChecksum,
               [this](std::int32_t processId) { return m_settings.acceptsButtonReceiver(processId); }),
      m_answers(settings.ticks, kAnswerTimeoutMs),
      m_writeAccepted("SetDbParam accepted!", settings.ticks),
      m_writeRejected("SetDbParam rejected!", settings.ticks)
{
}

void OtaTcpServer::run()
{
    printText("Starting server");
    EvrLineServer::run();
}

void OtaTcpServer::onClientAttached()
{
    m_waiting.clear();
    m_serverState = 1;
}

void OtaTcpServer::onClientLost()
{
    m_answers.abandon();
    m_waiting.clear();
    m_serverState = 0;
}

void OtaTcpServer::onLine(const std::string& line, bool overlong)
{
    if (!m_server.isConnected()) {
        return;
    }
    if (m_serverState == 1 && m_waiting.empty()) {
        serveRequest(line, overlong);
        return;
    }
    if (m_waiting.size() < kMaxWaitingRequests) {
        m_waiting.push_back(WaitingLine{line, overlong});
        return;
    }
    std::uint8_t sequence = 0;
    std::uint8_t type = 0;
    const std::vector<std::string> tokens = frameTokens(line);
    if (!overlong && !line.empty() && line[0] == '$' && !tokens.empty()) {
        parseFrameHeader(tokens[0], sequence, type);
    }
    sendFrame(negativeAcknowledgement(sequence));
}

void OtaTcpServer::onNoMail()
{
    m_writeAccepted.flush();
    m_writeRejected.flush();
    std::uint8_t sequence = 0;
    if (m_answers.timedOut(sequence)) {
        m_serverState = 1;
        sendFrame(negativeAcknowledgement(sequence));
    }
}

bool OtaTcpServer::serveWaitingLine()
{
    if (m_serverState != 1 || m_waiting.empty()) {
        return false;
    }
    const WaitingLine next = m_waiting.front();
    m_waiting.pop_front();
    serveRequest(next.line, next.overlong);
    return true;
}

void OtaTcpServer::serveRequest(const std::string& line, bool overlong)
{
    if (overlong) {
        sendFrame(negativeAcknowledgement(m_parser.getSequence()));
        return;
    }
    const OtaRequest request = m_parser.parse(line);
    switch (request.kind) {
    case OtaRequest::kRefused: sendFrame(negativeAcknowledgement(m_parser.getSequence())); break;
    case OtaRequest::kToHandler:
        if (request.awaitsReply &&
            !m_answers.await(answerMailOta(request.message.getRequestType()), m_parser.getSequence())) {
            sendFrame(negativeAcknowledgement(m_parser.getSequence()));
            break;
        }
        if (!sendTimeout(ProcessIdent(m_handlerId), request.message, kAnswerTimeoutMs)) {
            if (request.awaitsReply) {
                m_answers.withdraw();
                sendFrame(negativeAcknowledgement(m_parser.getSequence()));
            }
        } else if (request.awaitsReply) {
            m_serverState = 2;
        }
        break;
    case OtaRequest::kCmdButton:
        printText("Send cmd button mail %d %d", static_cast<int>(request.button), static_cast<int>(request.receiver));
        send(ProcessIdent(request.receiver), CmdButtonMail(request.button));
        break;
    case OtaRequest::kDrillPlan: {
        FileBoxMail box;
        box.setFileBoxNumber(0);
        box.setSecondValue(-200001);
        ZelFileInfo file(FILE_TYPE_DISK, DISK_SLOT1, ZelStringUC(u"DP18 HOLES_CCW.XML"), FORMAT_STANDARD, false);
        file.setName(request.fileName.c_str(), true);
        box.setFile(file);
        printText("Send load DP mail %s", file.getName().c_str());
        send(ProcessIdent(kDrillPlanReceiver), box);
        break;
    }
    case OtaRequest::kNothing: break;
    }
}

void OtaTcpServer::onMail(ZelMail& mail)
{
    const std::int32_t id = mail.getMsgId();
    if (id == 4000) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        m_answers.abandon();
        m_serverState = 1;
        return;
    }
    std::uint8_t sequence = 0;
    if (id < kMachineIdReplyMail || id > kWriteReplyMail || mail.getSender().getProcessId() != m_handlerId ||
        !m_answers.take(id, sequence) || m_serverState != 2) {
        return;
    }
    m_serverState = 1;
    switch (id) {
    case kMachineIdReplyMail: {
        EvrMachineIdRespMsg reply;
        reply.fromMail(mail);
        sendFrame(machineIdReplyFrame(sequence, reply));
        break;
    }
    case kValueReplyMail:
    case kItemIdReplyMail:
    case kItemDescriptionReplyMail: {
        EvrDbRespMsg reply(id);
        reply.fromMail(mail);
        sendFrame(id == kValueReplyMail  ? valueReplyFrame(sequence, reply)
                  : id == kItemIdReplyMail ? itemIdReplyFrame(sequence, reply)
                                           : itemDescriptionReplyFrame(sequence, reply));
        break;
    }
    case kEventIdReplyMail:
    case kEventDescriptionReplyMail: {
        EvrEventRespMsg reply(id);
        reply.fromMail(mail);
        sendFrame(id == kEventIdReplyMail ? eventIdReplyFrame(sequence, reply)
                                          : eventDescriptionReplyFrame(sequence, reply));
        break;
    }
    case kWriteReplyMail: {
        EvrDbRespMsg reply(id);
        reply.fromMail(mail);
        (reply.boolValue ? m_writeAccepted : m_writeRejected).print();
        break;
    }
    default: break;
    }
}

} // namespace evr

#include "EvrHandler/EventTcpServer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Hw/PrintList.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace evr {

namespace {

constexpr int kReadsBeforePush = 64;

} // namespace

EventTcpServer::EventTcpServer(std::int32_t port, const EvrServerSettings& settings, std::int32_t ownId,
                               std::int32_t handlerId)
    : EvrLineServer(port, settings, ownId, handlerId,
                    Channel{"EventTcpServerProcess", 200, kEventClientAttached, kEventClientLost}),
      m_pushCounter(0), m_held(kRequestMail), m_holding(false)
{
}

std::string EventTcpServer::pushFrame(std::uint8_t sequence, const EvrMessage& report)
{
    char head[64];
    std::snprintf(head, sizeof(head), "$%02xA2:%08x,%02x,%02x,\"", sequence,
                  static_cast<unsigned>(report.getEventId()), static_cast<unsigned>(report.getBoom()),
                  report.getState() ? 1u : 0u);
    std::string frame = head;
    frame += report.getTextUtf8();
    frame += "\"*";
    return finishFrame(frame);
}

bool EventTcpServer::readAcknowledgement(const std::string& line, bool checkChecksum, std::uint8_t& sequence)
{
    if (checkChecksum) {
        const FrameChecksum checksum = checkFrameChecksum(line);
        if (checksum == FrameChecksum::kWrong) {
            printText("Check Sum Error");
        }
        if (checksum != FrameChecksum::kGood) {
            return false;
        }
    }
    if (line.empty() || line[0] != '$') {
        return false;
    }
    const std::vector<std::string> tokens = frameTokens(line);
    std::uint8_t type = 0;
    if (tokens.size() != 3 || !parseFrameHeader(tokens[0], sequence, type) || type != 0) {
        return false;
    }
    for (char c : tokens[1]) {
        if (static_cast<unsigned char>(c) > 127) {
            return false;
        }
    }
    return std::strtoul(tokens[1].c_str(), nullptr, 16) == 6;
}

void EventTcpServer::onReceiveFailed()
{
    printText("Closing client port...");
}

void EventTcpServer::onClientAttached()
{
    m_unacknowledged.clear();
    if (m_holding) {
        m_holding = false;
        push(m_held);
    }
}

void EventTcpServer::push(const EvrMessage& report)
{
    ++m_pushCounter;
    const std::uint8_t sequence = static_cast<std::uint8_t>(m_pushCounter & 0xff);
    // The oldest gives way to the one that comes round to its sequence.
    if (m_unacknowledged.size() == 255) {
        m_unacknowledged.pop_front();
    }
    m_unacknowledged.push_back(sequence);
    sendFrame(pushFrame(sequence, report));
}

void EventTcpServer::onLine(const std::string& line, bool overlong)
{
    std::uint8_t sequence = 0;
    if (!overlong && readAcknowledgement(line, m_settings.checkChecksum, sequence)) {
        const auto acknowledged = std::find(m_unacknowledged.begin(), m_unacknowledged.end(), sequence);
        if (acknowledged != m_unacknowledged.end()) {
            m_unacknowledged.erase(m_unacknowledged.begin(), acknowledged + 1);
            printText("Event-push %02x received by OTA Client and accepted!", sequence);
            return;
        }
    }
    printText("Event-push %02x rejected!", static_cast<unsigned>(m_pushCounter & 0xff));
}

void EventTcpServer::onMail(ZelMail& mail)
{
    if (mail.getMsgId() != kRequestMail) {
        printText("Got an unknown mail");
        return;
    }
    EvrMessage report(kRequestMail);
    report.fromMail(mail);
    if (mail.getSender().getProcessId() != m_handlerId || report.getRequestType() != kEventReport) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    // The client's bytes first, as far as they have come (a client that
    // sends without end cannot hold the push for long): one that has closed
    // meanwhile is seen, and the report waits for the next client as those
    // still in the mailbox do.
    for (int read = 0; read < kReadsBeforePush && readClient(0); ++read) {
    }
    if (!m_server.isConnected()) {
        m_held = report;
        m_holding = true;
        return;
    }
    push(report);
}

} // namespace evr

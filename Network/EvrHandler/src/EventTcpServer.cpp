#include "EvrHandler/EventTcpServer.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Hw/PrintList.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace evr {

EventTcpServer::EventTcpServer(std::int32_t port, const EvrServerSettings& settings, std::int32_t ownId,
                               std::int32_t handlerId)
    : EvrLineServer(port, settings, ownId, handlerId,
                    Channel{"EventTcpServerProcess", 200, kEventClientAttached, kEventClientLost}),
      m_pushCounter(0)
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

bool EventTcpServer::acknowledges(const std::string& line, std::uint8_t sequence, bool checkChecksum)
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
    std::uint8_t ackSequence = 0;
    std::uint8_t type = 0;
    if (tokens.size() != 3 || !parseFrameHeader(tokens[0], ackSequence, type) || ackSequence != sequence ||
        type != 0) {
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

void EventTcpServer::onLine(const std::string& line, bool overlong)
{
    const std::uint8_t sequence = static_cast<std::uint8_t>(m_pushCounter & 0xff);
    if (!overlong && acknowledges(line, sequence, m_settings.checkChecksum)) {
        printText("Event-push %02x received by OTA Client and accepted!", sequence);
    } else {
        printText("Event-push %02x rejected!", sequence);
    }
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
    ++m_pushCounter;
    sendFrame(pushFrame(static_cast<std::uint8_t>(m_pushCounter & 0xff), report));
}

} // namespace evr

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
// As many reports as the handler buffers while no client is attached; one
// beyond them is lost as the handler's 101st is.
constexpr std::size_t kMaxHeld = 100;

} // namespace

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
    // A client found gone by a push takes none of the rest.
    for (auto report = m_held.begin(); report != m_held.end() && m_server.isConnected(); ++report) {
        push(*report, true);
    }
}

void EventTcpServer::push(const EvrMessage& report, bool held)
{
    ++m_pushCounter;
    const std::uint8_t sequence = static_cast<std::uint8_t>(m_pushCounter & 0xff);
    // The oldest gives way to the one that comes round to its sequence; a
    // held one with it, as a client that has taken 255 pushes since has had
    // its chance.
    if (m_unacknowledged.size() == 255) {
        forget(m_unacknowledged.begin() + 1);
    }
    m_unacknowledged.push_back(Push{sequence, held});
    sendFrame(pushFrame(sequence, report));
}

void EventTcpServer::forget(std::deque<Push>::iterator end)
{
    // The held pushes go first on each connection: those forgotten are the
    // oldest held reports.
    for (auto p = m_unacknowledged.begin(); p != end && p->held; ++p) {
        m_held.pop_front();
    }
    m_unacknowledged.erase(m_unacknowledged.begin(), end);
}

void EventTcpServer::onLine(const std::string& line, bool overlong)
{
    std::uint8_t sequence = 0;
    if (!overlong && readAcknowledgement(line, m_settings.checkChecksum, sequence)) {
        const auto acknowledged = std::find_if(m_unacknowledged.begin(), m_unacknowledged.end(),
                                               [sequence](const Push& p) { return p.sequence == sequence; });
        if (acknowledged != m_unacknowledged.end()) {
            forget(acknowledged + 1);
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
        if (m_held.size() < kMaxHeld) {
            m_held.push_back(report);
        }
        return;
    }
    push(report, false);
}

} // namespace evr

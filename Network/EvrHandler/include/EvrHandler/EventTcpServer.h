// EventTcpServer: the event channel of the event recorder, a process serving
// one client at a time on TCP port 4491. Every event report that the
// handler mails (type 8) goes out as a push, counted from 1 since the
// process began:
//
//     $<nn>A2:<event id %08x>,<boom %02x>,<state %02x>,"<date time>"*<crc> CR LF
//
// with nn the low byte of the push count. The client acknowledges with
// "$<nn>00:06*<crc>" CR LF; any other line counts as a refusal, which is
// only printed: a push is never sent again. The handler hears of each
// client by the notices 12 (attached) and 13 (lost), once each.
#ifndef EVRHANDLER_EVENTTCPSERVER_H
#define EVRHANDLER_EVENTTCPSERVER_H

#include <cstdint>
#include <string>

#include "EvrHandler/EvrLineServer.h"
#include "EvrHandler/EvrMessage.h"
#include "EvrHandler/EvrServerSettings.h"

namespace evr {

class EventTcpServer : public EvrLineServer {
public:
    static constexpr std::int32_t kPort = 4491;
    static constexpr std::int32_t kProcessId = 46;

    // Created held; prints "Server mode at port=%d".
    EventTcpServer(std::int32_t port, const EvrServerSettings& settings, std::int32_t ownId, std::int32_t handlerId);

    // The push frame of an event report with the push number's low byte.
    static std::string pushFrame(std::uint8_t sequence, const EvrMessage& report);
    // Whether the line acknowledges the push with that sequence.
    static bool acknowledges(const std::string& line, std::uint8_t sequence, bool checkChecksum);

private:
    void onMail(ZelMail& mail) override;
    void onLine(const std::string& line, bool overlong) override;
    void onReceiveFailed() override;

    std::int32_t m_pushCounter;
};

} // namespace evr

#endif

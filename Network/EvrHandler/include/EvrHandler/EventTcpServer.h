// EventTcpServer: the event channel of the event recorder, a process serving
// one client at a time on TCP port 4491. Every event report that the
// handler mails (type 8) goes out as a push, counted from 1 since the
// process began:
//
//     $<nn>A2:<event id %08x>,<boom %02x>,<state %02x>,"<date time>"*<crc> CR LF
//
// with nn the low byte of the push count. The client acknowledges with
// "$<nn>00:06*<crc>" CR LF. Each push not yet acknowledged may be, the
// pushes sent one behind the other before their acknowledgements came among
// them (the reports buffered while no client was attached); an
// acknowledgement takes its push and those before it. Any other line counts
// as a refusal, which is only printed: a push is never sent again. The
// handler hears of each client by the notices 12 (attached) and 13 (lost),
// once each.
//
// The server waits on its mailbox, so that a push goes out the moment its
// report comes, and looks at the client's bytes between those waits. A
// client that sends nothing for the settings' idle time is dropped as
// lost, as on the request channel. Before each push it reads what the
// client has sent: a report that finds the client gone is held, and pushed
// to the next one before the reports the handler kept meanwhile. A held
// report stays held until a client acknowledges its push: a client that
// had closed before its push was sent (one that connected and left at
// once) never had it, and the next client gets it again, under a new
// sequence. At most 100 are held.
#ifndef EVRHANDLER_EVENTTCPSERVER_H
#define EVRHANDLER_EVENTTCPSERVER_H

#include <cstdint>
#include <deque>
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
    // Whether the line is an acknowledgement; sequence is then the push's
    // it names.
    static bool readAcknowledgement(const std::string& line, bool checkChecksum, std::uint8_t& sequence);

private:
    void onClientAttached() override;
    void onMail(ZelMail& mail) override;
    void onLine(const std::string& line, bool overlong) override;
    void onReceiveFailed() override;
    bool awaitsMail() const override { return true; }
    // A push not yet acknowledged; held when its report is one of m_held.
    struct Push {
        std::uint8_t sequence;
        bool held;
    };

    void push(const EvrMessage& report, bool held);
    // Drops the unacknowledged pushes before end, and the held reports of
    // those among them that are held.
    void forget(std::deque<Push>::iterator end);

    std::int32_t m_pushCounter;
    // The pushes not yet acknowledged, oldest first, the held ones first of
    // all; at most 255, one for each sequence but the newest's.
    std::deque<Push> m_unacknowledged;
    // The reports that came as their client was found gone, oldest first,
    // until a client acknowledges them.
    std::deque<EvrMessage> m_held;
};

} // namespace evr

#endif

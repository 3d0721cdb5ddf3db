// OtaTcpServer: the request channel of the event recorder, a process serving
// one client at a time on TCP port 4490. Each received line (EvrFrame.h) is
// one request (OtaRequestParser.h): the server mails it to the handler and
// writes the handler's answer back as the reply frame (OtaReplyFrames.h), or
// answers a refused request with the negative acknowledgement.
//
// States: 0 no client, 1 ready, 2 waiting for the handler's answer. Lines
// received while an answer is awaited wait their turn and are served in the
// order the client sent them, at most kMaxWaitingRequests of them; a line
// beyond those is answered at once with the negative acknowledgement of its
// own sequence (0 when its header does not read). The handler hears of each
// client by the notices 10 (attached) and 11 (lost), once each. A client
// that sends nothing for the settings' idle time is dropped as lost.
//
// Each handler answer is matched to its request and its client
// (AwaitedAnswers.h): an answer of another kind than the awaited one, or
// one for a client that has gone, is dropped. An answer that has not come
// within kAnswerTimeoutMs (on the settings' clock) is given up: the request
// gets the negative acknowledgement of its sequence and the next is served.
//
// The handler's answer to a write is only printed, "SetDbParam accepted!"
// or "SetDbParam rejected!", each at most once a second with its number
// when more came (SummarisedLine.h), so that a client writing in a loop
// cannot grow the log without bound.
#ifndef EVRHANDLER_OTATCPSERVER_H
#define EVRHANDLER_OTATCPSERVER_H

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>

#include "EvrHandler/EvrLineServer.h"
#include "EvrHandler/EvrServerSettings.h"
#include "EvrHandler/OtaRequestParser.h"
#include "Hw/SummarisedLine.h"
#include "ZelGeneral/process/AwaitedAnswers.h"

namespace evr {

class OtaTcpServer : public EvrLineServer {
public:
    static constexpr std::int32_t kPort = 4490;
    static constexpr std::int32_t kProcessId = 44;
    static constexpr std::int32_t kDrillPlanReceiver = -57;
    static constexpr std::size_t kMaxWaitingRequests = 8;
    static constexpr std::int32_t kAnswerTimeoutMs = 10000;

    // Created held; resumed with the other processes. Prints "Server mode at
    // port=%d".
    OtaTcpServer(std::int32_t port, const EvrServerSettings& settings, std::int32_t ownId, std::int32_t handlerId);

    void run() override;

    std::int32_t getServerState() const { return m_serverState.load(); }

private:
    struct WaitingLine {
        std::string line;
        bool overlong;
    };

    void onClientAttached() override;
    void onClientLost() override;
    void onMail(ZelMail& mail) override;
    void onLine(const std::string& line, bool overlong) override;
    bool awaitsMail() const override { return m_serverState == 2; }
    bool serveWaitingLine() override;
    void onNoMail() override;
    void serveRequest(const std::string& line, bool overlong);

    std::atomic<std::int32_t> m_serverState;
    OtaRequestParser m_parser;
    AwaitedAnswers m_answers;
    std::deque<WaitingLine> m_waiting;
    SummarisedLine m_writeAccepted;
    SummarisedLine m_writeRejected;
};

} // namespace evr

#endif

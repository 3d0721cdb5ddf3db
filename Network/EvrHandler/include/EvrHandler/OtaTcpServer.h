// OtaTcpServer: the request channel of the event recorder, a process serving
// one client at a time on TCP port 4490. Each received line (EvrFrame.h) is
// one request (OtaRequestParser.h): the server mails it to the handler and
// writes the handler's answer back as the reply frame (OtaReplyFrames.h), or
// answers a refused request with the negative acknowledgement.
//
// States: 0 no client, 1 ready, 2 waiting for the handler's answer (lines
// received meanwhile are dropped unanswered). The handler hears of each
// client by the notices 10 (attached) and 11 (lost), once each. A client
// that sends nothing for the settings' idle time is dropped as lost.
#ifndef EVRHANDLER_OTATCPSERVER_H
#define EVRHANDLER_OTATCPSERVER_H

#include <atomic>
#include <cstdint>
#include <string>

#include "EvrHandler/EvrLineServer.h"
#include "EvrHandler/EvrServerSettings.h"
#include "EvrHandler/OtaRequestParser.h"

namespace evr {

class OtaTcpServer : public EvrLineServer {
public:
    static constexpr std::int32_t kPort = 4490;
    static constexpr std::int32_t kProcessId = 44;
    static constexpr std::int32_t kDrillPlanReceiver = -57;

    // Created held; resumed with the other processes. Prints "Server mode at
    // port=%d".
    OtaTcpServer(std::int32_t port, const EvrServerSettings& settings, std::int32_t ownId, std::int32_t handlerId);

    void run() override;

    std::int32_t getServerState() const { return m_serverState.load(); }

private:
    void onClientAttached() override;
    void onClientLost() override;
    void onMail(ZelMail& mail) override;
    void onLine(const std::string& line, bool overlong) override;

    std::atomic<std::int32_t> m_serverState;
    OtaRequestParser m_parser;
};

} // namespace evr

#endif

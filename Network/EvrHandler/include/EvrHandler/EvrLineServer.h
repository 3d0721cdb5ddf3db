// EvrLineServer: the part the two event-recorder servers share, a process
// serving one client at a time on one TCP port. It waits for a client the
// settings accept, reads with a 100 ms time-out so that the handler's mails
// are taken between reads, and hands every received line (EvrFrame.h) to
// onLine. While the server awaits a mail (awaitsMail) it waits on its
// mailbox instead, so that the mail is served the moment it comes, and looks
// at the client's bytes between those waits (and reads on without a wait
// while they keep coming); lines held back by the server are served through
// serveWaitingLine before the next read. A client that sends nothing for the
// settings' idle time is dropped as lost.
//
// A client whose frame is not complete within the settings' frame time is
// dropped with one printed line, so that a client trickling bytes cannot
// hold the port. The handler hears of each client by the channel's attached
// and lost notices, once each. A frame that the client has closed the
// connection before is said once ("Client %s closed the connection before
// its answer") and ends the connection; so is one that the client does not
// take within the frame time ("Client %s took no answer within %d s,
// connection closed"), so that a client that never reads cannot hold the
// server in its send.
#ifndef EVRHANDLER_EVRLINESERVER_H
#define EVRHANDLER_EVRLINESERVER_H

#include <cstdint>
#include <string>

#include "EvrHandler/EvrFrame.h"
#include "EvrHandler/EvrServerSettings.h"
#include "ZelGeneral/network/ZelTcpServer.h"
#include "ZelGeneral/process/ZelProcess.h"

class ZelMail;

namespace evr {

class EvrLineServer : public ZelProcess {
public:
    // The process and the notices of one server.
    struct Channel {
        const char* processName;
        std::int32_t mailboxSize;
        std::int32_t attachedNotice;
        std::int32_t lostNotice;
    };

    void run() override;

    // The port listened on (the free one chosen for port 0).
    std::int32_t getPort() const { return m_server.getPort(); }

protected:
    // Created held; prints "Server mode at port=%d".
    EvrLineServer(std::int32_t port, const EvrServerSettings& settings, std::int32_t ownId, std::int32_t handlerId,
                  const Channel& channel);

    // Each accepted client, before the handler hears of it.
    virtual void onClientAttached() {}
    // Each client gone, after the disconnect and before the handler hears.
    virtual void onClientLost() {}
    // A receive that failed (the client closed or the connection broke).
    virtual void onReceiveFailed() {}
    virtual void onMail(ZelMail& mail) = 0;
    virtual void onLine(const std::string& line, bool overlong) = 0;
    // True while the server waits for a mail before it goes on.
    virtual bool awaitsMail() const { return false; }
    // Serves one line the server has held back; false when there is none.
    virtual bool serveWaitingLine() { return false; }
    // After each wait that brought no mail, before the held-back lines are
    // served, and after each wait for a client that brought none: the
    // server's own times are looked at.
    virtual void onNoMail() {}

    // Nothing once the client is gone.
    void sendFrame(const std::string& frame);
    // Reads the client's bytes once, waiting up to the time (-1: without
    // limit), and hands the lines they end to onLine; a client that has
    // closed is then no longer connected. True when bytes came.
    bool readClient(std::int32_t milliseconds);

    const EvrServerSettings m_settings;
    ZelTcpServer m_server;
    const std::int32_t m_handlerId;

private:
    void serveClient();
    void sendNotice(std::int32_t type);

    const Channel m_channel;
    FrameLineCollector m_lines;
};

} // namespace evr

#endif

// HvkTcpServer: the process (10033, priority 18, "HvkTcpServer") that
// serves the HVK protocol (HvkProtocol.h) to one client at a time on its
// port (4590), listening on the address setting (127.0.0.1 by default).
//
// Each request line is checked (HvkRequests.h) and either answered at once
// or mailed to the HVK process (10032) with its entries in the RespMsgList;
// the server then awaits that request's one answer mail and sends the reply
// frame (HvkReplies.h). States: 0 no client, 2 ready, 3 awaiting an answer.
//
// - Requests are read as a byte stream and split after each LF; a request
//   is handled once its LF has arrived. 8191 bytes without LF are answered
//   once with 252 and dropped up to the next LF. Requests that arrive
//   while an answer is awaited wait their turn in order (at most 64; the
//   socket is not read while that many wait), and each gets its reply.
// - Every reply is sent whole, unless the client takes none of it for the
//   frame time (one that never reads): it is then dropped as if it had
//   closed, with the printed line "Client %s took no answer within %d s,
//   connection closed".
// - A request mail that cannot be delivered, or an answer that does not
//   come within 10 s (on the tick source), is answered 255 and the server
//   is ready again; the answers owed are matched as the 4490 server
//   matches its own (AwaitedAnswers.h), so a late answer, or one owed to a
//   client that has gone, is dropped and never stands for the answer of a
//   later request.
// - The RespMsgList is emptied before each request and when the client is
//   lost.
// - Mail 5031 (a sync notification of the process): with piggyback on it
//   is handled as the request "$0137:-1,-1,ALL,*ABCD" in state 2 (and
//   dropped while an answer is awaited); else the BF frame goes out to the
//   client with the node of the last request, an awaited answer or not.
// - While sync is on (the answer to 3E) the socket is polled between 5 ms
//   mail waits; with sync off and no answer awaited the server blocks in
//   the socket receive.
// - A client that sends nothing for the idle time (on the tick source) is
//   dropped as if it had closed, so that the next client is served; so is
//   a client whose begun request line has not ended within the frame time,
//   however it trickles in, with the printed line "Client %s sent no whole
//   request within %d s, connection closed". Clients that come meanwhile
//   wait in the listen queue.
//
// The process tells the HVK process of each client (mail 5001, command 1
// and 2). At start it greets the status server once on the update port
// with "READY". Frames that fail the checks reply 252 with the node and
// command kept from the last request (both then 0 again), an unknown
// command 252 with its own.
#ifndef HELVIKBASE_HVKTCPSERVER_H
#define HELVIKBASE_HVKTCPSERVER_H

#include <cstdint>
#include <deque>
#include <string>

#include "HelvikBase/HvkMessages.h"
#include "HelvikBase/HvkProtocol.h"
#include "HelvikBase/HvkRespMsgList.h"
#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/network/ZelTcpServer.h"
#include "ZelGeneral/process/AwaitedAnswers.h"
#include "ZelGeneral/process/ZelProcess.h"

class ZelMail;

class HvkTcpServer : public ZelProcess {
public:
    static constexpr std::int32_t kPort = 4590;
    static constexpr ProcessSetup kSetup{TaskPriority::kHvkTcpServer, StackSize{131072}, MailboxSize{500}};
    static constexpr std::uint32_t kAnswerTimeoutMs = 10000;
    static constexpr std::size_t kMaxWaitingRequests = 64;

    // Created held (it starts with OSH_start); prints "Server mode at
    // port=%d". Port 0 takes a free one. The entries of the requests and
    // answers go through the list given, which the HVK process has too.
    HvkTcpServer(RespMsgList& entries, std::int32_t port, const char* address, std::int32_t updatePort,
                 std::int32_t ownId = hvk::kHvkTcpServerId, std::int32_t processId = hvk::kHvkProcessId,
                 ZelStopWatch::TickSource ticks = &OSH_getTickCount, std::int32_t idleTimeoutMs = hvk::kIdleTimeoutMs,
                 std::int32_t frameTimeoutMs = hvk::kFrameTimeoutMs);

    void run() override;
    std::int32_t getPort() const { return m_listener.getPort(); }

private:
    enum State : std::int32_t { kNoClient = 0, kReady = 2, kAwaiting = 3 };
    struct WaitingLine {
        std::string line;
        bool overlong;
    };

    void greetStatusServer();
    void serveClient();
    void parseFrame(const std::string& frame);
    void onMail(ZelMail& mail);
    void onAnswer(ZelMail& mail);
    void sendNotice(std::int32_t command);
    void sendAll(const std::string& bytes);
    void sendCodeReply(std::uint8_t code);

    RespMsgList& m_entries;
    ZelTcpServer m_listener;
    std::string m_address;
    std::int32_t m_updatePort;
    std::int32_t m_processId;
    State m_state;
    std::uint8_t m_node;
    std::uint8_t m_command;
    std::uint8_t m_status;
    bool m_piggyback;
    bool m_syncOn;
    ZelStopWatch::TickSource m_ticks;
    std::int32_t m_idleTimeoutMs;
    std::int32_t m_frameTimeoutMs;
    AwaitedAnswers m_answers;
    hvk::HvkLineCollector m_lines;
    std::deque<WaitingLine> m_waiting;
};

#endif

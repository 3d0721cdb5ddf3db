// The two event-recorder servers, each with a client on 127.0.0.1.
//
//   BM_EventPush: the benchmark thread mails an event report to the event
//       server (4491) in the handler's name; the time until the client has
//       read the push's line end.
//   BM_RequestReply: the baseline beside it, the request server's (4490)
//       path: the client sends the identity request, a process in the
//       handler's place answers the mail at once, and the time runs until
//       the client has read the reply's line end. The same hops (a socket
//       and a mail) with the socket both ways.
// p50_us / p99_us are the times of one push or one request.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BenchLatency.h"
#include "BenchShell.h"
#include "EvrHandler/EventTcpServer.h"
#include "EvrHandler/EvrMessage.h"
#include "EvrHandler/EvrReplyMessages.h"
#include "EvrHandler/OtaTcpServer.h"
#include "Hw/os_shell.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/network/ZelSocket.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ZelProcess.h"

namespace {

constexpr std::int32_t kEventServerId = 912;
constexpr std::int32_t kOtaServerId = 913;
constexpr std::int32_t kAnswererId = 914;

evr::EvrServerSettings benchSettings()
{
    evr::EvrServerSettings settings;
    settings.idleTimeoutMs = 3600000;
    return settings;
}

// The handler's stand-in: answers every request at once with the identity
// reply and takes the servers' client notices.
class Answerer : public ZelProcess {
public:
    Answerer()
        : ZelProcess(kAnswererId, ProcessSetup{TaskPriority{29}, StackSize{65536}, MailboxSize{16}}, "Answerer",
                     nullptr, true)
    {
    }
    void run() override
    {
        ZelMail mail;
        evr::EvrMachineIdRespMsg reply;
        reply.serialNumber = "1234 5678 90";
        reply.versionText = "1.2.3";
        reply.dateTime = "2026-12-17 10:20:30";
        for (;;) {
            receive(mail);
            if (mail.getMsgId() == evr::kRequestMail) {
                send(ProcessIdent(kOtaServerId), reply);
            }
        }
    }
};

// A connected client that reads whole lines.
class BenchClient {
public:
    explicit BenchClient(std::int32_t port) : m_socket(zel::network::ZelSocket::kTypeTcp)
    {
        m_socket.connect(port, zel::network::ZelSocket::kLoopbackAddress);
    }
    void send(const std::string& bytes) { m_socket.send(bytes.data(), static_cast<std::int32_t>(bytes.size())); }
    // False when the connection ended first.
    bool readLine()
    {
        for (;;) {
            const std::size_t end = m_buffer.find("\r\n");
            if (end != std::string::npos) {
                m_buffer.erase(0, end + 2);
                return true;
            }
            char chunk[512];
            const std::int32_t n = m_socket.receive(chunk, sizeof(chunk));
            if (n <= 0) {
                return false;
            }
            m_buffer.append(chunk, static_cast<std::size_t>(n));
        }
    }

private:
    zel::network::ZelSocket m_socket;
    std::string m_buffer;
};

void setUp()
{
    ensureShell("BenchEvrPush");
    static const bool mapped = [] {
        for (std::int32_t id : {kEventServerId, kOtaServerId, kAnswererId}) {
            ProcessMap::instance()->add(ProcessMapEntry(id, 0, "Bench"));
        }
        return true;
    }();
    (void)mapped;
}

void answerer()
{
    static Answerer* const process = [] {
        auto* made = new Answerer;
        made->resume();
        return made;
    }();
    (void)process;
}

void BM_EventPush(benchmark::State& state)
{
    setUp();
    answerer();
    static evr::EventTcpServer* server = [] {
        auto* made = new evr::EventTcpServer(0, benchSettings(), kEventServerId, kAnswererId);
        made->resume();
        return made;
    }();
    BenchClient client(server->getPort());
    evr::EvrMessage report(evr::kRequestMail);
    report.setRequestType(evr::kEventReport);
    report.setEventId(20005);
    report.setText("2026-12-17 10:20:30");
    ZelMail mail;
    std::vector<std::int64_t> samples;
    for (auto _ : state) {
        const std::int64_t start = nowNs();
        // In the handler's name, as the server takes reports from it only.
        mail.setSender(kAnswererId, 0);
        MailServer::instance()->send(server->getProcessIdent(), report.toMail(mail));
        if (!client.readLine()) {
            state.SkipWithError("the event server closed the connection");
            break;
        }
        samples.push_back(nowNs() - start);
    }
    reportPercentiles(state, samples);
}

void BM_RequestReply(benchmark::State& state)
{
    setUp();
    answerer();
    static evr::OtaTcpServer* server = [] {
        auto* made = new evr::OtaTcpServer(0, benchSettings(), kOtaServerId, kAnswererId);
        made->resume();
        return made;
    }();
    BenchClient client(server->getPort());
    std::vector<std::int64_t> samples;
    for (auto _ : state) {
        const std::int64_t start = nowNs();
        client.send("$0101:*0000\r\n");
        if (!client.readLine()) {
            state.SkipWithError("the request server closed the connection");
            break;
        }
        samples.push_back(nowNs() - start);
    }
    reportPercentiles(state, samples);
}

} // namespace

BENCHMARK(BM_EventPush)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RequestReply)->Unit(benchmark::kMicrosecond)->UseRealTime();

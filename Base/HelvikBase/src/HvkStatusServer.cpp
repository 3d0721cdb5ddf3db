#include "HelvikBase/HvkStatusServer.h"

#include <atomic>
#include <cctype>

#include "Hw/os_shell_tasks.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"

namespace {

constexpr StackSize kStatusStackHvk{16384};
constexpr std::int32_t kStatusReceiveTimeoutHvk = 400;
constexpr std::int32_t kStatusRequestSizeHvk = 256;

std::atomic<bool> g_hvkReady{false};

// Receives the next bytes of the connected client; 0 once it has gone.
std::int32_t receiveRequestHvk(ZelTcpServer& server, char* buffer)
{
    server.setReadTimeout(kStatusReceiveTimeoutHvk);
    for (;;) {
        const std::int32_t n = server.receive(buffer, kStatusRequestSizeHvk);
        if (n > 0) {
            return n;
        }
        if (n < 0 || !server.isConnected()) {
            return 0;
        }
    }
}

// Serves one client after another while the server listens (a port that
// could not be bound, reported by the server, serves nothing), handing each
// request's bytes to the handler.
template <class Handle>
void serveRequestsHvk(ZelTcpServer& server, std::int32_t idleTimeoutMs, ZelStopWatch::TickSource ticks,
                      Handle handle)
{
    char buffer[kStatusRequestSizeHvk];
    while (server.isListening()) {
        if (!server.accept(-1)) {
            continue;
        }
        server.setIdleTimeout(idleTimeoutMs, ticks);
        for (;;) {
            const std::int32_t n = receiveRequestHvk(server, buffer);
            if (n == 0) {
                break;
            }
            handle(buffer, static_cast<std::size_t>(n));
        }
        server.disconnect();
    }
}

} // namespace

bool getHvkReady()
{
    return g_hvkReady;
}

void setHvkReady(bool ready)
{
    g_hvkReady = ready;
}

HvkStatusUpdate::HvkStatusUpdate(std::int32_t port, const char* address, std::int32_t idleTimeoutMs,
                                 ZelStopWatch::TickSource ticks)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()), m_server(port, address),
      m_idleTimeoutMs(idleTimeoutMs), m_ticks(ticks)
{
    registerTask(
        OSH_createTask("HvkStatusUpdate", &Task::taskEntry, TaskPriority::kHvkStatusUpdate, kStatusStackHvk, this));
}

void HvkStatusUpdate::run()
{
    serveRequestsHvk(m_server, m_idleTimeoutMs, m_ticks, [](const char* bytes, std::size_t count) {
        const std::string text(bytes, count);
        if (text == "READY") {
            setHvkReady(true);
        } else if (text == "NOT_READY") {
            setHvkReady(false);
        }
    });
}

HvkStatusSrv::HvkStatusSrv(std::int32_t statusPort, std::int32_t updatePort, const char* address,
                           std::int32_t idleTimeoutMs, ZelStopWatch::TickSource ticks)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      m_server(statusPort, address),
      m_idleTimeoutMs(idleTimeoutMs),
      m_ticks(ticks),
      m_update(new HvkStatusUpdate(updatePort, address, idleTimeoutMs, ticks))
{
    registerTask(
        OSH_createTask("HvkStatusServer", &Task::taskEntry, TaskPriority::kHvkStatusServer, kStatusStackHvk, this));
}

std::string HvkStatusSrv::replyTo(const char* bytes, std::size_t count, bool ready)
{
    const std::string node(bytes + (count > 1 ? 1 : count), count > 3 ? 2 : (count > 1 ? count - 1 : 0));
    const std::string syntaxError = "$" + node + "30:fc,\"COMMAND SYNTAX ERROR\"*0000\r\n";
    if (count < 5) {
        return syntaxError;
    }
    const std::string command(bytes + 3, 2);
    if (command != "30") {
        return "$" + node + command + ":fe,\"COMMAND NOT SUPPORTED\"*0000\r\n";
    }
    std::size_t first = 0;
    while (first < node.size() && node[first] == ' ') {
        ++first;
    }
    if (first >= node.size() || std::isxdigit(static_cast<unsigned char>(node[first])) == 0) {
        return "$" + node + command + ":fc,\"COMMAND SYNTAX ERROR\"*0000\r\n";
    }
    if (count == 13 && bytes[0] == '$' && bytes[5] == ':' && bytes[6] == '*') {
        return "$" + node + (ready ? "B0:READY*0000\r\n" : "B0:NOT_READY*0000\r\n");
    }
    return syntaxError;
}

void HvkStatusSrv::run()
{
    serveRequestsHvk(m_server, m_idleTimeoutMs, m_ticks, [this](const char* bytes, std::size_t count) {
        const std::string reply = replyTo(bytes, count, getHvkReady());
        m_server.send(reply.data(), static_cast<std::int32_t>(reply.size()));
    });
}

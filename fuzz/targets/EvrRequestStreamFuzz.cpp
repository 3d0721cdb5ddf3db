// The request server (4490) between two clients, over real sockets on
// 127.0.0.1, with a stand-in handler that answers each request as the
// handler does, a little late. The first client sends the input's bytes
// split at points the input picks and leaves early, at a point it picks
// too, while its answers may still be on their way; the second then asks
// for the identity and for a value, and must get its own two answers, of
// its own kinds and sequences, and nothing else. A failed check is a
// finding: no client input may cause one.
//
// Input: the first byte seeds the split points, the second picks where the
// first client leaves (in 256ths of the stream), the rest is the stream.
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "EvrHandler/EvrFrame.h"
#include "EvrHandler/EvrMessage.h"
#include "EvrHandler/EvrReplyMessages.h"
#include "EvrHandler/OtaTcpServer.h"
#include "Hw/os_shell.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/network/ZelSocket.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ZelProcess.h"

namespace {

constexpr std::int32_t kServerIdStream = 921;
constexpr std::int32_t kHandlerIdStream = 922;

class AbortOnCheck : public AssertSenderBase {
public:
    void send(const char* file, std::int32_t line) override
    {
        std::fprintf(stderr, "failed check %s:%d\n", file, static_cast<int>(line));
        std::abort();
    }
};

// Answers every request with the reply of its type after a millisecond,
// so that a client can leave before its answer comes.
class StandInHandler : public ZelProcess {
public:
    static constexpr ProcessSetup kSetup{TaskPriority{29}, StackSize{65536}, MailboxSize{64}};

    StandInHandler() : ZelProcess(kHandlerIdStream, kSetup, "StandInHandler", nullptr, true) {}
    void run() override
    {
        ZelMail mail;
        for (;;) {
            receive(mail);
            if (mail.getMsgId() != evr::kRequestMail) {
                continue;
            }
            evr::EvrMessage request(evr::kRequestMail);
            request.fromMail(mail);
            OSH_sleep(1);
            answer(request);
        }
    }

private:
    void answer(const evr::EvrMessage& request)
    {
        const ProcessIdent server(kServerIdStream);
        switch (request.getRequestType()) {
        case evr::kMachineIdentity: send(server, evr::EvrMachineIdRespMsg()); break;
        case evr::kParameterWrite: send(server, evr::EvrDbRespMsg(evr::kWriteReplyMail)); break;
        case evr::kParameterRead: {
            evr::EvrDbRespMsg reply(evr::kValueReplyMail);
            reply.itemId = request.getItemId();
            reply.index = request.getItemIndex();
            reply.typeLetter = 'l';
            send(server, reply);
            break;
        }
        case evr::kItemIdByName: send(server, evr::EvrDbRespMsg(evr::kItemIdReplyMail)); break;
        case evr::kItemDescription: send(server, evr::EvrDbRespMsg(evr::kItemDescriptionReplyMail)); break;
        case evr::kEventIdByName: send(server, evr::EvrEventRespMsg(evr::kEventIdReplyMail)); break;
        case evr::kEventDescription: send(server, evr::EvrEventRespMsg(evr::kEventDescriptionReplyMail)); break;
        default: break;
        }
    }
};

evr::OtaTcpServer& streamServer()
{
    static evr::OtaTcpServer* const server = [] {
        OSH_init("FuzzEvrStream", false);
        OSH_setQuiet(true);
        static AbortOnCheck checks;
        DebugInfo::setAssertSender(&checks);
        for (std::int32_t id : {kServerIdStream, kHandlerIdStream}) {
            ProcessMap::instance()->add(ProcessMapEntry(id, 0, "FuzzEvrStream"));
        }
        (new StandInHandler)->resume();
        auto* made = new evr::OtaTcpServer(0, evr::EvrServerSettings(), kServerIdStream, kHandlerIdStream);
        made->resume();
        return made;
    }();
    return *server;
}

// The next line of the client, CR LF included; empty when none came within
// five seconds.
std::string readLineStream(zel::network::ZelSocket& socket, std::string& buffer)
{
    for (int waited = 0; waited < 500; ++waited) {
        const std::size_t end = buffer.find("\r\n");
        if (end != std::string::npos) {
            const std::string line = buffer.substr(0, end + 2);
            buffer.erase(0, end + 2);
            return line;
        }
        if (socket.waitReadable(10)) {
            char chunk[512];
            const std::int32_t n = socket.receive(chunk, sizeof(chunk));
            if (n <= 0) {
                return "";
            }
            buffer.append(chunk, static_cast<std::size_t>(n));
        }
    }
    return "";
}

void expectAnswer(zel::network::ZelSocket& socket, std::string& buffer, const std::string& head)
{
    const std::string line = readLineStream(socket, buffer);
    if (line.compare(0, head.size(), head) != 0) {
        std::fprintf(stderr, "the second client asked for %s and got \"%s\"\n", head.c_str(), line.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    evr::OtaTcpServer& server = streamServer();
    std::uint32_t seed = data[0] | 1u;
    const std::string stream(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t leaveAt = stream.size() * data[1] / 256;
    {
        zel::network::ZelSocket first(zel::network::ZelSocket::kTypeTcp);
        if (!first.connect(server.getPort(), zel::network::ZelSocket::kLoopbackAddress)) {
            std::abort();
        }
        for (std::size_t at = 0; at < leaveAt;) {
            seed = seed * 1103515245u + 12345u;
            const std::size_t piece = std::min<std::size_t>(leaveAt - at, 1 + (seed >> 16) % 48);
            first.send(stream.data() + at, static_cast<std::int32_t>(piece));
            at += piece;
            if ((seed >> 8) % 4 == 0) {
                OSH_sleep(1);
            }
        }
        // Gone at once, whatever it has asked and not read.
        const linger now{1, 0};
        ::setsockopt(first.getHandle(), SOL_SOCKET, SO_LINGER, &now, sizeof(now));
        first.close();
    }
    zel::network::ZelSocket second(zel::network::ZelSocket::kTypeTcp);
    if (!second.connect(server.getPort(), zel::network::ZelSocket::kLoopbackAddress)) {
        std::abort();
    }
    std::string buffer;
    const std::string identity = evr::finishFrame("$b101:*");
    second.send(identity.data(), static_cast<std::int32_t>(identity.size()));
    expectAnswer(second, buffer, "$b181:");
    const std::string read = evr::finishFrame("$b211:1,4e25,1,*");
    second.send(read.data(), static_cast<std::int32_t>(read.size()));
    expectAnswer(second, buffer, "$b291:00,00004e25,");
    second.close();
    return 0;
}

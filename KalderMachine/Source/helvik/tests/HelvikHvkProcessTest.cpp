// HVK against the real Helvik (the fixture table) on a simulated bus of its
// own: a bus peer plays App and sends SYNC once started, a raw bus peer
// configures the central IoT2 unit 0 (node 32) as App would and watches its
// digital input frame (0x1A0), and a TCP client on 127.0.0.1 sends the
// requests.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "HelvikProcessTools.h"

namespace {

// A TCP client of 127.0.0.1 that reads lines ended by LF, each wait bounded.
class HvkTestClient {
public:
    explicit HvkTestClient(int port)
    {
        // The servers may still be starting: a few tries.
        for (int attempt = 0; attempt < 100 && m_socket < 0; ++attempt) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                m_socket = socket;
            } else {
                ::close(socket);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    }
    ~HvkTestClient()
    {
        if (m_socket >= 0) {
            ::close(m_socket);
        }
    }
    HvkTestClient(const HvkTestClient&) = delete;
    HvkTestClient& operator=(const HvkTestClient&) = delete;

    bool isConnected() const { return m_socket >= 0; }
    std::string ask(const std::string& request)
    {
        (void)!::send(m_socket, request.data(), request.size(), MSG_NOSIGNAL);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        for (;;) {
            const std::size_t lineEnd = m_buffer.find('\n');
            if (lineEnd != std::string::npos) {
                const std::string line = m_buffer.substr(0, lineEnd + 1);
                m_buffer.erase(0, lineEnd + 1);
                return line;
            }
            if (std::chrono::steady_clock::now() > end) {
                return "";
            }
            pollfd readable{m_socket, POLLIN, 0};
            if (::poll(&readable, 1, 20) > 0) {
                char chunk[4096];
                const ssize_t n = ::recv(m_socket, chunk, sizeof chunk, 0);
                if (n <= 0) {
                    return "";
                }
                m_buffer.append(chunk, static_cast<std::size_t>(n));
            }
        }
    }

private:
    int m_socket = -1;
    std::string m_buffer;
};

constexpr const char* kDigitalFrame = " 416 5 ";

// The data of the last digital input frame of node 32 after the position,
// with the position after it; empty when none came.
std::string lastDigitalFrame(const std::string& output, std::size_t from, std::size_t& after)
{
    std::string data;
    for (std::size_t at = output.find(kDigitalFrame, from); at != std::string::npos;
         at = output.find(kDigitalFrame, at + 1)) {
        const std::size_t start = at + std::string(kDigitalFrame).size();
        const std::size_t end = output.find('\n', start);
        if (end == std::string::npos) {
            break;
        }
        data = output.substr(start, end - start);
        after = end;
    }
    return data;
}

// Waits until a digital input frame other than the given one has come
// after the position; answers its data (empty: none within 10 s).
std::string awaitOtherDigitalFrame(ChildProgram& raw, const std::string& previous, std::size_t from)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        std::size_t after = from;
        const std::string data = lastDigitalFrame(raw.output(), from, after);
        if (!data.empty() && data != previous) {
            return data;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
}

TEST(HelvikHvkProcessTest, RequestsLockAndSetAnInputAndDisconnectAModuleOnTheBus)
{
    HelvikTestFolder bus;
    HelvikTestFolder helvikFolder;
    HelvikTestFolder peerFolder;
    HelvikTestFolder rawFolder;
    helvikFolder.addRigConfiguration("Helvik");
    const auto environment = helvikBusOf(bus);
    const std::string portArgument = helvikTestPortArgument();
    const int requestPort = std::stoi(portArgument.substr(portArgument.find('=') + 1));
    ChildProgram helvik(KALDER_HELVIK_FIXTURE, {portArgument}, helvikFolder.path, environment);
    ASSERT_NE(std::string::npos, helvik.waitFor("I'm the net master"));
    ChildProgram peer(KALDER_APP_BUS_PEER, {}, peerFolder.path, environment);
    expectHelvikOrder(helvik, {"Io init done in App1", "System started"});
    ASSERT_NE(std::string::npos, peer.waitFor("NMT start node 96"));

    // The raw peer makes pins 0 to 3 of node 32 digital inputs (command 1;
    // the fixture's central switch, connector 108, is pin 0), sends them on
    // SYNC (command 3, modes in byte 6) and prints every frame it gets.
    ChildProgram raw(KALDER_TREVO_PEER, {}, rawFolder.path, environment);
    raw.type("connect MAIN/0\n");
    const std::size_t handleAt = raw.waitFor("handle ");
    ASSERT_NE(std::string::npos, handleAt);
    const std::string handle = raw.output().substr(handleAt + 7, raw.output().find('\n', handleAt) - handleAt - 7);
    raw.type("init " + handle + " print\n");
    ASSERT_NE(std::string::npos, raw.waitFor("init 1"));
    raw.type("send " + handle + " 1312 6 01dd00000000\n");
    raw.type("send " + handle + " 1312 8 0300000000640200\n");
    ASSERT_NE(std::string::npos, raw.waitFor(kDigitalFrame, 0, std::chrono::seconds(20)))
        << raw.output().substr(raw.output().size() > 3000 ? raw.output().size() - 3000 : 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::size_t after = 0;
    const std::string before = lastDigitalFrame(raw.output(), 0, after);
    ASSERT_EQ("0000000000", before);

    HvkTestClient status(requestPort + 1);
    ASSERT_TRUE(status.isConnected());
    EXPECT_EQ("$01B0:READY*0000\r\n", status.ask("$0130:*ABCD\r\n"));
    HvkTestClient client(requestPort);
    ASSERT_TRUE(client.isConnected());
    struct Case {
        const char* request;
        const char* reply;
    };
    const Case cases[] = {
        {"$0130:*0000\r\n", "$01B0:READY*0000\r\n"},
        {"$013A:*0000\r\n", "$013a:fe,\"COMMAND NOT SUPPORTED\"*ABCD\r\n"},
        {"$0133:*0000\r\n", "$0133:fe,\"COMMAND NOT SUPPORTED\"*ABCD\r\n"},
        {"$0237:0,0,ALL,IO_INP_FIXTURE_CENTRAL_SWITCH*0000\r\n",
         "$02B7:0001,IO_INP_FIXTURE_CENTRAL_SWITCH,0,0,ALL,\"0.000000e+000\",*0000\r\n"},
        {"$0338:0001,0,0,B1M,IO_INP_FIXTURE_CENTRAL_SWITCH,1.000000e+000*0000\r\n",
         "$0338:ae,\"SIGNAL(S) NOT SET\"*ABCD\r\n"},
        {"$0535:0001,0,0,B1M,IO_INP_FIXTURE_CENTRAL_SWITCH,1*0000\r\n", "$05b5:ACK*ABCD\r\n"},
        {"$0338:0001,0,0,B1M,IO_INP_FIXTURE_CENTRAL_SWITCH,1.000000e+000*0000\r\n", "$03b8:ACK*ABCD\r\n"},
        {"$0237:0,0,ALL,IO_INP_FIXTURE_CENTRAL_SWITCH*0000\r\n",
         "$02B7:0001,IO_INP_FIXTURE_CENTRAL_SWITCH,0,0,ALL,\"1.000000e+000\",*0000\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.reply, client.ask(c.request)) << c.request;
    }

    // The set input goes out in the module's next frames.
    const std::size_t setAt = raw.output().size();
    EXPECT_EQ("0001000000", awaitOtherDigitalFrame(raw, before, setAt));

    // Disconnected by its marking, the module sends nothing; connected again
    // it answers SYNC as before.
    EXPECT_EQ("$01c1:ACK*ABCD\r\n", client.ask("$0141:0001,D510,1*0000\r\n"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::size_t quietFrom = raw.output().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(std::string::npos, raw.output().find(kDigitalFrame, quietFrom));
    EXPECT_EQ("$01c1:ACK*ABCD\r\n", client.ask("$0141:0001,D510,0*0000\r\n"));
    EXPECT_NE(std::string::npos, raw.waitFor(kDigitalFrame, quietFrom));

    endHelvikTestProgram(helvik, SIGTERM);
    endHelvikTestProgram(peer, SIGINT);
}

} // namespace

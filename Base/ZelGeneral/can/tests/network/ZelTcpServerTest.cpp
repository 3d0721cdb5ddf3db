#include "ZelGeneral/network/ZelTcpServer.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#include "ZelBasicTest/FailedChecks.h"

using zel::network::SocketAddress;
using zel::network::ZelSocket;

namespace {

// Every wait of these tests is bounded; nothing here measures time.
constexpr std::int32_t kWaitMs = 2000;

// The manual clock of the idle time-out.
std::atomic<std::uint32_t> g_idleNow{0};
std::uint32_t idleTicks()
{
    return g_idleNow.load();
}

class ZelTcpServerTest : public ::testing::Test {
protected:
    ZelTcpServerTest() : server(0) {}

    // A client connected to the server, which has accepted it.
    std::unique_ptr<ZelSocket> connectClient()
    {
        auto client = std::make_unique<ZelSocket>(ZelSocket::kTypeTcp);
        EXPECT_TRUE(client->connect(server.getPort()));
        EXPECT_TRUE(server.accept(kWaitMs));
        return client;
    }

    // Sends the text and waits until the server's side holds all of it.
    static void sendWhole(ZelSocket& client, const std::string& text)
    {
        ASSERT_EQ(static_cast<std::int32_t>(text.size()),
                  client.send(text.data(), static_cast<std::int32_t>(text.size())));
        int unsent = -1;
        for (int look = 0; look < kWaitMs && unsent != 0; ++look) {
            ASSERT_EQ(0, ::ioctl(client.getHandle(), SIOCOUTQ, &unsent));
            if (unsent != 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        ASSERT_EQ(0, unsent);
    }

    std::string receiveText(std::int32_t size = 64)
    {
        std::string buffer(static_cast<std::size_t>(size), '\0');
        const std::int32_t n = server.receive(buffer.data(), size);
        return n > 0 ? buffer.substr(0, static_cast<std::size_t>(n)) : std::string();
    }

    ZelTcpServer server;
};

} // namespace

TEST_F(ZelTcpServerTest, AcceptsOnLoopbackAndExchangesData)
{
    ASSERT_TRUE(server.isListening());
    ASSERT_NE(0, server.getPort());
    EXPECT_FALSE(server.accept(0));
    EXPECT_FALSE(server.isConnected());

    std::unique_ptr<ZelSocket> client = connectClient();
    EXPECT_TRUE(server.isConnected());
    EXPECT_STREQ("127.0.0.1", server.getClientAddress().address.c_str());
    EXPECT_EQ(client->getLocalPort(), server.getClientAddress().port);

    ASSERT_EQ(5, client->send("hello", 5));
    server.setReadTimeout(kWaitMs);
    EXPECT_EQ("hello", receiveText());
    EXPECT_EQ(6, server.send("answer", 6));
    char reply[16] = {};
    ASSERT_TRUE(client->waitReadable(kWaitMs));
    EXPECT_EQ(6, client->receive(reply, sizeof(reply)));
    EXPECT_STREQ("answer", reply);
}

TEST_F(ZelTcpServerTest, ReadTimeOutAnswersZeroAndStaysConnected)
{
    std::unique_ptr<ZelSocket> client = connectClient();
    server.setReadTimeout(100);
    EXPECT_EQ("", receiveText());
    EXPECT_TRUE(server.isConnected());
    EXPECT_EQ(0, server.receive(nullptr, 0));
    EXPECT_TRUE(server.isConnected());
}

TEST_F(ZelTcpServerTest, ClientCloseEndsTheConnectionAndTheNextClientIsServed)
{
    std::unique_ptr<ZelSocket> client = connectClient();
    client.reset();
    server.setReadTimeout(kWaitMs);
    EXPECT_EQ("", receiveText());
    EXPECT_FALSE(server.isConnected());
    server.disconnect();

    std::unique_ptr<ZelSocket> next = connectClient();
    ASSERT_EQ(4, next->send("next", 4));
    EXPECT_EQ("next", receiveText());
}

TEST_F(ZelTcpServerTest, ResetByThePeerStillFreesTheServerForTheNextClient)
{
    std::unique_ptr<ZelSocket> client = connectClient();
    // Closing with unread data makes the client's side send a reset.
    ASSERT_EQ(6, server.send("unread", 6));
    ASSERT_TRUE(client->waitReadable(kWaitMs));
    ASSERT_TRUE(client->close());
    server.setReadTimeout(kWaitMs);
    EXPECT_EQ(-1, server.receive(std::string(8, '\0').data(), 8));
    EXPECT_FALSE(server.isConnected());
    server.disconnect();

    std::unique_ptr<ZelSocket> next = connectClient();
    EXPECT_TRUE(server.isConnected());
}

TEST_F(ZelTcpServerTest, AcceptWhileAClientIsOpenTakesNoConnection)
{
    std::unique_ptr<ZelSocket> first = connectClient();
    ZelSocket second(ZelSocket::kTypeTcp);
    ASSERT_TRUE(second.connect(server.getPort()));
    EXPECT_FALSE(server.accept(kWaitMs));
    server.disconnect();
    EXPECT_TRUE(server.accept(kWaitMs));
    ASSERT_EQ(6, second.send("second", 6));
    server.setReadTimeout(kWaitMs);
    EXPECT_EQ("second", receiveText());
}

TEST_F(ZelTcpServerTest, APortInUseIsReportedAndNeverAccepts)
{
    FailedChecks checks;
    ZelTcpServer other(server.getPort());
    EXPECT_FALSE(other.isListening());
    ASSERT_EQ(1u, checks.count());
    EXPECT_NE(std::string::npos, checks.texts()[0].find("ZelTcpServer.cpp(98)")) << checks.texts()[0];
    EXPECT_FALSE(other.accept(0));
    EXPECT_FALSE(other.accept(-1));
}

TEST(ZelSocketTest, AcceptIntoAnOpenSocketIsRefused)
{
    ZelSocket listener(ZelSocket::kTypeTcp);
    ASSERT_TRUE(listener.bind(0));
    ASSERT_TRUE(listener.listen());
    ZelSocket client(ZelSocket::kTypeTcp);
    ASSERT_TRUE(client.connect(listener.getLocalPort()));

    ZelSocket occupied(ZelSocket::kTypeUdp);
    SocketAddress peer;
    EXPECT_FALSE(listener.accept(occupied, peer));
    EXPECT_EQ(0, peer.port);
    EXPECT_STREQ("0.0.0.0", peer.address.c_str());

    ZelSocket target;
    ASSERT_TRUE(listener.waitReadable(kWaitMs));
    EXPECT_TRUE(listener.accept(target, peer));
    EXPECT_TRUE(target.isConnected());
    EXPECT_EQ(ZelSocket::kTypeTcp, target.getType());
    EXPECT_TRUE(target.shutdown(DDSocket::kShutdownBoth));
    EXPECT_FALSE(target.isConnected());
    EXPECT_TRUE(target.close());
    EXPECT_FALSE(target.hasHandle());
    EXPECT_FALSE(target.close());
}

TEST(ZelSocketTest, BadPortsAndAddressesAreRefused)
{
    ZelSocket socket(ZelSocket::kTypeUdp);
    EXPECT_FALSE(socket.bind(0, "not an address"));
    const struct {
        std::int32_t port;
        const char* address;
    } refused[] = {{-1, ZelSocket::kLoopbackAddress}, {65536, ZelSocket::kLoopbackAddress}, {0, nullptr}};
    for (const auto& c : refused) {
        EXPECT_FALSE(socket.bind(c.port, c.address)) << c.port;
        ZelSocket client(ZelSocket::kTypeTcp);
        EXPECT_FALSE(client.connect(c.port, c.address)) << c.port;
        EXPECT_FALSE(client.isConnected()) << c.port;
    }
    EXPECT_TRUE(socket.bind(0));
    ZelSocket none(7);
    EXPECT_FALSE(none.hasHandle());
}

TEST_F(ZelTcpServerTest, ASilentClientIsDroppedAtItsIdleTimeAndTheNextIsServed)
{
    g_idleNow = 0xFFFF0000u;
    server.setIdleTimeout(60000, &idleTicks);
    std::unique_ptr<ZelSocket> client = connectClient();
    server.setReadTimeout(0);
    g_idleNow += 59999;
    EXPECT_EQ("", receiveText());
    EXPECT_TRUE(server.isConnected());
    // What it sends starts its time again, right across the tick wrap.
    ASSERT_EQ(4, client->send("ping", 4));
    server.setReadTimeout(kWaitMs);
    EXPECT_EQ("ping", receiveText());
    g_idleNow += 59999;
    server.setReadTimeout(0);
    EXPECT_EQ("", receiveText());
    EXPECT_TRUE(server.isConnected());
    g_idleNow += 1;
    EXPECT_EQ("", receiveText());
    EXPECT_FALSE(server.isConnected());
    server.disconnect();

    // A receive without read time-out is left when the idle time passes,
    // before or while it waits.
    std::unique_ptr<ZelSocket> next = connectClient();
    server.setReadTimeout(-1);
    std::thread clock([] { g_idleNow += 60000; });
    EXPECT_EQ("", receiveText());
    clock.join();
    EXPECT_FALSE(server.isConnected());
    server.disconnect();
    std::unique_ptr<ZelSocket> third = connectClient();
    ASSERT_EQ(5, third->send("third", 5));
    server.setReadTimeout(kWaitMs);
    EXPECT_EQ("third", receiveText());
}

// A frame open for its time drops the client however steadily it trickles
// in; a closed frame starts no time, and each new one starts its own.
TEST_F(ZelTcpServerTest, AFrameOpenForItsTimeDropsTheClientWhileItTrickles)
{
    g_idleNow = 0xFFFFF000u;
    server.setIdleTimeout(60000, &idleTicks);
    server.setFrameTimeout(5000);
    std::unique_ptr<ZelSocket> client = connectClient();
    server.setReadTimeout(kWaitMs);
    ASSERT_EQ(1, client->send("a", 1));
    EXPECT_EQ("a", receiveText());
    server.setFrameOpen(true);
    for (int i = 0; i < 4; ++i) {
        g_idleNow += 1000;
        ASSERT_EQ(1, client->send("b", 1));
        EXPECT_EQ("b", receiveText());
        server.setFrameOpen(true);
    }
    // Complete: the next frame begins with a time of its own.
    server.setFrameOpen(false);
    g_idleNow += 999;
    ASSERT_EQ(1, client->send("c", 1));
    EXPECT_EQ("c", receiveText());
    server.setFrameOpen(true);
    g_idleNow += 4999;
    ASSERT_EQ(1, client->send("d", 1));
    EXPECT_EQ("d", receiveText());
    EXPECT_TRUE(server.isConnected());
    g_idleNow += 1;
    // What has come by then is read once; the frame still open after it
    // drops the client at the next receive, whatever more has come.
    sendWhole(*client, "e");
    EXPECT_EQ("e", receiveText());
    EXPECT_TRUE(server.isConnected());
    server.setFrameOpen(true);
    sendWhole(*client, "f");
    EXPECT_EQ("", receiveText());
    EXPECT_FALSE(server.isConnected());
    EXPECT_TRUE(server.wasFrameTooSlow());
    server.disconnect();

    // A silent client is dropped for its silence, not for a slow frame.
    std::unique_ptr<ZelSocket> next = connectClient();
    EXPECT_FALSE(server.wasFrameTooSlow());
    server.setReadTimeout(0);
    g_idleNow += 60000;
    EXPECT_EQ("", receiveText());
    EXPECT_FALSE(server.isConnected());
    EXPECT_FALSE(server.wasFrameTooSlow());
}

// A frame whose rest came while the server did not look, as when it was
// busy in its sends for the frame time, is not taken for a slow one: the
// bytes waiting are read first, and when they end the frame the client
// stays, its next frame with a time (and such a read) of its own.
TEST_F(ZelTcpServerTest, AFrameWhoseRestWaitsWhenItsTimeIsUpIsReadAndKept)
{
    g_idleNow = 0;
    server.setIdleTimeout(60000, &idleTicks);
    server.setFrameTimeout(5000);
    std::unique_ptr<ZelSocket> client = connectClient();
    server.setReadTimeout(kWaitMs);
    sendWhole(*client, "$01");
    EXPECT_EQ("$01", receiveText());
    server.setFrameOpen(true);
    sendWhole(*client, "ff:*\r\n$02");
    g_idleNow += 5000;
    EXPECT_EQ("ff:*\r\n$02", receiveText());
    EXPECT_TRUE(server.isConnected());
    server.setFrameOpen(false);
    server.setFrameOpen(true);
    sendWhole(*client, "ff:*\r\n");
    g_idleNow += 5000;
    EXPECT_EQ("ff:*\r\n", receiveText());
    EXPECT_TRUE(server.isConnected());
    EXPECT_FALSE(server.wasFrameTooSlow());
}

namespace {

// A clock that has moved on by a whole write time at each look.
std::atomic<std::uint32_t> g_jumpingNow{0};
std::uint32_t jumpingTicks()
{
    return g_jumpingNow += 5000;
}

} // namespace

// A client that takes no data holds a send no longer than the write time:
// the send answers what went out, and the server stays connected for its
// caller to drop the client. A client that reads gets every byte.
TEST_F(ZelTcpServerTest, ASendToAClientThatTakesNothingEndsAtTheWriteTime)
{
    server.setIdleTimeout(-1, &jumpingTicks);
    server.setWriteTimeout(5000);
    std::unique_ptr<ZelSocket> client = connectClient();
    const std::string chunk(65536, 'x');
    const std::int32_t size = static_cast<std::int32_t>(chunk.size());
    std::int32_t sent = size;
    int sends = 0;
    for (; sends < 1000 && sent == size; ++sends) {
        sent = server.send(chunk.data(), size);
    }
    EXPECT_LT(sends, 1000);
    EXPECT_GE(sent, 0);
    EXPECT_LT(sent, size);
    EXPECT_TRUE(server.isConnected());
    server.disconnect();

    // On the real clock, a reader that keeps taking is never given up.
    server.setIdleTimeout(-1, nullptr);
    std::unique_ptr<ZelSocket> reader = connectClient();
    std::atomic<std::int64_t> taken{0};
    std::thread reading([&] {
        char buffer[65536];
        std::int32_t n = 0;
        while ((n = reader->receive(buffer, sizeof(buffer))) > 0) {
            taken += n;
        }
    });
    int whole = 0;
    while (whole < 64 && server.send(chunk.data(), size) == size) {
        ++whole;
    }
    EXPECT_EQ(64, whole);
    server.disconnect();
    reading.join();
    EXPECT_EQ(64 * std::int64_t{size}, taken.load());
}

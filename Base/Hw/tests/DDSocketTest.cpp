#include "Hw/DDSocket.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/socket.h>

namespace {

// Every wait is bounded; nothing here measures time.
constexpr std::int32_t kSocketWaitMs = 2000;

DDSocketAddress loopback(std::uint16_t port)
{
    DDSocketAddress address(port);
    address.address = "127.0.0.1";
    return address;
}

// A listening TCP socket on a free loopback port.
struct Listener {
    Listener()
    {
        EXPECT_NE(DDSocket::kInvalidSocket, handle);
        EXPECT_TRUE(dd.setReuseAddress(handle));
        EXPECT_TRUE(dd.bind(handle, loopback(0)));
        EXPECT_TRUE(dd.listen(handle));
        port = dd.getLocalPort(handle);
    }
    ~Listener() { dd.close(handle); }

    DDSocket dd;
    std::int32_t handle = dd.create(DDSocket::kTypeTcp);
    std::uint16_t port = 0;
};

} // namespace

TEST(DDSocketTest, TypeCodesGiveTheirSocketsWithBroadcastOn)
{
    DDSocket dd;
    EXPECT_EQ(DDSocket::kInvalidSocket, dd.create(3));
    EXPECT_EQ(DDSocket::kInvalidSocket, dd.create(-1));
    for (std::int32_t type : {DDSocket::kTypeUdp, DDSocket::kTypeTcp}) {
        const std::int32_t handle = dd.create(type);
        ASSERT_NE(DDSocket::kInvalidSocket, handle);
        int value = 0;
        socklen_t length = sizeof(value);
        ASSERT_EQ(0, getsockopt(handle, SOL_SOCKET, SO_BROADCAST, &value, &length));
        EXPECT_EQ(1, value);
        ASSERT_EQ(0, getsockopt(handle, SOL_SOCKET, SO_TYPE, &value, &length));
        EXPECT_EQ(type == DDSocket::kTypeUdp ? SOCK_DGRAM : SOCK_STREAM, value);
        EXPECT_TRUE(dd.close(handle));
    }
    EXPECT_FALSE(dd.close(DDSocket::kInvalidSocket));
}

TEST(DDSocketTest, AcceptFillsThePeerAndDataFlowsBothWays)
{
    Listener listener;
    DDSocket& dd = listener.dd;
    DDSocketAddress peer;
    EXPECT_FALSE(dd.waitReadable(listener.handle, 0));

    const std::int32_t client = dd.create(DDSocket::kTypeTcp);
    ASSERT_TRUE(dd.connect(client, loopback(listener.port)));
    ASSERT_TRUE(dd.waitReadable(listener.handle, kSocketWaitMs));
    const std::int32_t server = dd.accept(listener.handle, peer);
    ASSERT_NE(DDSocket::kInvalidSocket, server);
    EXPECT_STREQ("127.0.0.1", peer.address.c_str());
    EXPECT_EQ(dd.getLocalPort(client), peer.port);

    EXPECT_TRUE(dd.waitWritable(server, kSocketWaitMs));
    EXPECT_FALSE(dd.waitReadable(server, 10));
    EXPECT_EQ(3, dd.send(client, "abc", 3));
    ASSERT_TRUE(dd.waitReadable(server, kSocketWaitMs));
    char buffer[8] = {};
    EXPECT_EQ(3, dd.receive(server, buffer, sizeof(buffer)));
    EXPECT_STREQ("abc", buffer);

    EXPECT_TRUE(dd.shutdown(client, DDSocket::kShutdownSend));
    ASSERT_TRUE(dd.waitReadable(server, kSocketWaitMs));
    EXPECT_EQ(0, dd.receive(server, buffer, sizeof(buffer)));
    EXPECT_FALSE(dd.shutdown(server, 7));
    dd.close(client);
    dd.close(server);
}

TEST(DDSocketTest, SendingToAClosedPeerFailsWithoutSignal)
{
    Listener listener;
    DDSocket& dd = listener.dd;
    const std::int32_t client = dd.create(DDSocket::kTypeTcp);
    ASSERT_TRUE(dd.connect(client, loopback(listener.port)));
    DDSocketAddress peer;
    dd.close(dd.accept(listener.handle, peer));

    std::int32_t result = 0;
    for (int i = 0; i < 100 && result >= 0; ++i) {
        result = dd.send(client, "data", 4);
        dd.waitReadable(client, 10);
    }
    EXPECT_EQ(-1, result);
    EXPECT_TRUE(dd.getLastError() == EPIPE || dd.getLastError() == ECONNRESET) << dd.getLastError();
    dd.close(client);
}

TEST(DDSocketTest, BadArgumentsAreRefused)
{
    DDSocket dd;
    const std::int32_t handle = dd.create(DDSocket::kTypeUdp);
    DDSocketAddress bad(0);
    bad.address = "256.1.1.1";
    EXPECT_FALSE(dd.bind(handle, bad));
    EXPECT_EQ(EINVAL, dd.getLastError());
    EXPECT_EQ(-1, dd.send(handle, "x", -1));
    EXPECT_EQ(-1, dd.receive(handle, nullptr, -1));
    EXPECT_FALSE(dd.waitReadable(DDSocket::kInvalidSocket, 0));
    EXPECT_EQ(0, dd.getLocalPort(DDSocket::kInvalidSocket));
    dd.close(handle);
}

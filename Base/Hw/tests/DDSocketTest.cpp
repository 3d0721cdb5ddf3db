/*
 * Runs the socket wrapper against real sockets on the loopback address. A Listener sets up a
 * listening socket on a free port; the tests then connect clients to it, accept them and pass
 * data, waiting for readiness with a time limit before calls that could block. Other tests cover a
 * queue of unaccepted clients, a peer that has closed, and arguments that are refused.
 */
#include "Hw/DDSocket.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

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
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a step that fails is recorded
    // and the steps after it still run.
    Listener()
    {
        EXPECT_NE(DDSocket::kInvalidSocket, handle);
        EXPECT_TRUE(dd.setReuseAddress(handle));
        // Port 0 lets the system pick a free port, so a run cannot collide with one in use. The
        // number is read back after binding for the clients to use.
        EXPECT_TRUE(dd.bind(handle, loopback(0)));
        EXPECT_TRUE(dd.listen(handle));
        port = dd.getLocalPort(handle);
    }
    ~Listener() { dd.close(handle); }

    DDSocket dd;
    // Must stand after dd: members are initialised in the order of their declaration, and this one
    // calls dd.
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
    // No client has come yet, and a wait of 0 ms looks once and returns.
    EXPECT_FALSE(dd.waitReadable(listener.handle, 0));

    const std::int32_t client = dd.create(DDSocket::kTypeTcp);
    ASSERT_TRUE(dd.connect(client, loopback(listener.port)));
    // A listening socket counts as readable when a connection is waiting, so the accept that
    // follows has one to take.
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
    // After the other side has shut down sending, the socket is readable and receive gives 0, the
    // end of the stream.
    EXPECT_EQ(0, dd.receive(server, buffer, sizeof(buffer)));
    EXPECT_FALSE(dd.shutdown(server, 7));
    dd.close(client);
    dd.close(server);
}

// Clients that come while the server is busy with one are held in the
// listen queue: each of them completes its connect without being accepted.
TEST(DDSocketTest, ClientsArrivingWhileOneIsServedAreQueued)
{
    Listener listener;
    DDSocket& dd = listener.dd;
    const std::int32_t served = dd.create(DDSocket::kTypeTcp);
    ASSERT_TRUE(dd.connect(served, loopback(listener.port)));
    DDSocketAddress peer;
    const std::int32_t serving = dd.accept(listener.handle, peer);
    ASSERT_NE(DDSocket::kInvalidSocket, serving);

    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(listener.port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<pollfd> waiting;
    for (int i = 0; i < 8; ++i) {
        // Non-blocking sockets let one thread start eight connects in a row; one that does not
        // finish at once reports EINPROGRESS.
        const int handle = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_LE(0, handle);
        const int result = ::connect(handle, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
        ASSERT_TRUE(result == 0 || errno == EINPROGRESS) << errno;
        waiting.push_back(pollfd{handle, POLLOUT, 0});
    }
    std::size_t connected = 0;
    for (pollfd& entry : waiting) {
        int error = -1;
        socklen_t length = sizeof(error);
        // A socket becomes writable when its connect has ended, whether well or badly. SO_ERROR
        // tells which: 0 means connected.
        if (::poll(&entry, 1, kSocketWaitMs) == 1 &&
            ::getsockopt(entry.fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) {
            ++connected;
        }
    }
    EXPECT_EQ(waiting.size(), connected);
    for (const pollfd& entry : waiting) {
        ::close(entry.fd);
    }
    dd.close(serving);
    dd.close(served);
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
    // The first sends can still succeed, because the system takes the bytes before it learns that
    // the peer is gone. Up to 100 rounds with waits of 10 ms give it about a second. A write to a
    // broken connection raises SIGPIPE by default, which would end the test program here.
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
    // A part of an IPv4 address goes up to 255, so 256 makes this one invalid.
    bad.address = "256.1.1.1";
    EXPECT_FALSE(dd.bind(handle, bad));
    EXPECT_EQ(EINVAL, dd.getLastError());
    EXPECT_EQ(-1, dd.send(handle, "x", -1));
    EXPECT_EQ(-1, dd.receive(handle, nullptr, -1));
    EXPECT_FALSE(dd.waitReadable(DDSocket::kInvalidSocket, 0));
    // 0 is the failure value here, as no bound socket has port 0.
    EXPECT_EQ(0, dd.getLocalPort(DDSocket::kInvalidSocket));
    dd.close(handle);
}

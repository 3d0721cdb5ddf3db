// The test ports: a process owns its block, below the automatic client
// ports; another process takes another block while the owner lives, the
// owner's block again once it has ended, and passes over a block one of
// whose ports someone has bound.
#include "ZelBasicTest/TestPorts.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

// What the work answers in a forked child; -1 when the child fails.
int answerOfChild(const std::function<int()>& work)
{
    int answer[2];
    if (::pipe(answer) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        int value = -1;
        try {
            value = work();
        } catch (...) {
            // A work that throws answers -1, as a failing child does.
        }
        const bool written = ::write(answer[1], &value, sizeof value) == static_cast<ssize_t>(sizeof value);
        ::_exit(written ? 0 : 1);
    }
    ::close(answer[1]);
    int value = -1;
    if (child < 0 || ::read(answer[0], &value, sizeof value) != static_cast<ssize_t>(sizeof value)) {
        value = -1;
    }
    ::close(answer[0]);
    int status = 0;
    if (child > 0) {
        ::waitpid(child, &status, 0);
    }
    return value;
}

// The block that a process of its own takes, from the block of that first port on.
int blockTakenFrom(int first)
{
    return answerOfChild([first] {
        return testports::takeBlock(static_cast<unsigned long>((first - kTestPortsFirst) / kTestPortCount));
    });
}

bool isBlockStart(int port)
{
    return port >= kTestPortsFirst && (port - kTestPortsFirst) % kTestPortCount == 0 &&
           port + kTestPortCount <= testports::automaticPortsFirst();
}

// A socket of the type bound to 127.0.0.1 at the port; -1 when it cannot be.
int boundSocket(int port, int type)
{
    const int socket = ::socket(AF_INET, type, 0);
    const sockaddr_in address = testports::loopbackEndPoint(port);
    if (socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

} // namespace

TEST(TestPortsTest, AProcessOwnsItsBlockAndAForkedChildKeepsIt)
{
    const int first = testPort();
    ASSERT_TRUE(isBlockStart(first)) << first;
    EXPECT_EQ(first + kTestPortCount - 1, testPort(kTestPortCount - 1));
    EXPECT_EQ(first, answerOfChild([] { return testPort(); }));

    const int other = blockTakenFrom(first);
    EXPECT_TRUE(isBlockStart(other)) << other;
    EXPECT_NE(first, other);
}

TEST(TestPortsTest, AnEndedOwnersBlockIsFreeAgainAndABoundPortPassesItOver)
{
    const int released = blockTakenFrom(testPort());
    ASSERT_TRUE(isBlockStart(released)) << released;
    EXPECT_EQ(released, blockTakenFrom(released));

    for (const int type : {SOCK_STREAM, SOCK_DGRAM}) {
        const int bound = boundSocket(released + 7, type);
        ASSERT_GE(bound, 0) << type;
        const int taken = blockTakenFrom(released);
        ::close(bound);
        EXPECT_TRUE(isBlockStart(taken)) << type << " " << taken;
        EXPECT_NE(released, taken) << type;
    }
}

// Real programs on 127.0.0.1 (quornode_peer) exchanging distributed events
// beyond publishing: the dispatcher of a process on the other node, asked
// through the request/reply call, carries events to that process, a
// process that the other node does not run gets no dispatcher, and neither
// does one on a node that has been killed; packets of packet id 1 made by
// hand on one program's peer (a header length past the payload, a cut
// archive, random bytes, a class key that no program knows, an archive
// without the header) are dropped and reported by the other, or published
// as an unknown class, and the events after them still arrive. The base
// port is the test process's own.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasicTest/TestPorts.h"
#include "quornet/node/NodeProgram.h"

namespace nodeexchangeprocesstest {

using namespace std::chrono_literals;
using nodeprocesstest::NodeProgram;

// Both programs report each other's node available.
bool nodesAvailable(NodeProgram& a, int portA, NodeProgram& b, int portB)
{
    return a.nodeAvailable(portB).size() == 5u && b.nodeAvailable(portA).size() == 5u;
}

TEST(NodeDispatchProcessTest, TheDispatcherOfAProcessOnTheOtherNodeCarriesEventsToIt)
{
    NodeProgram asking(0, testPort(), "0,10");
    auto answering = std::make_unique<NodeProgram>(10, testPort(), "0,10");
    ASSERT_TRUE(asking.process.ready());
    ASSERT_TRUE(answering->process.ready());
    ASSERT_TRUE(nodesAvailable(asking, testPort(), *answering, testPort(10)));

    EXPECT_EQ(asking.process.ask("dispatcher 10 3900", "dispatcher"), "dispatcher 10 3900 found");
    std::vector<std::string> expected;
    for (int i = 1; i <= 10; ++i) {
        asking.process.tell("send 10 3900 " + std::to_string(i));
        expected.push_back("got plain " + std::to_string(i));
    }
    EXPECT_EQ(nodeprocesstest::received(*answering, expected.size()), expected);

    // A process of the map that the other node runs no context for.
    EXPECT_EQ(asking.process.ask("dispatcher 10 3901", "dispatcher"), "dispatcher 10 3901 none");

    // A node that is gone answers nothing: the call gives up.
    answering->process.kill();
    answering.reset();
    EXPECT_EQ(asking.process.ask("dispatcher 10 3901", "dispatcher"), "dispatcher 10 3901 none");
}

// The number of "report" lines of the program that name a dropped
// distributed event, read until none comes for a while.
int droppedReports(NodeProgram& program, int atMost)
{
    const std::string prefix = "report QuorNetRemoteEventManager(Dropped distributed event";
    int count = 0;
    while (count < atMost && !program.process.waitFor(prefix, 5s).empty()) {
        ++count;
    }
    return count;
}

TEST(NodeBadEventPacketProcessTest, HandMadeDistributedEventPacketsAreDroppedReportedOrPublishedAsUnknown)
{
    NodeProgram receiver(0, testPort(), "0,10");
    NodeProgram sender(10, testPort(), "0,10");
    ASSERT_TRUE(receiver.process.ready());
    ASSERT_TRUE(sender.process.ready());
    ASSERT_TRUE(nodeprocesstest::subscribed(sender, receiver));

    for (const char* kind : {"headerlength", "truncated", "random"}) {
        EXPECT_EQ(sender.process.ask(std::string("raw 0 ") + kind + " 1", "raw"), std::string("raw ") + kind + " 1");
    }
    EXPECT_EQ(droppedReports(receiver, 3), 3);

    // An archive without the header is read from its first byte.
    sender.process.tell("raw 0 nomarker 2");
    // A class that the receiver does not know: published, the event lost.
    sender.process.tell("raw 0 unregistered 3");
    const std::string unknown = receiver.process.waitFor("unregistered ", 30s);
    EXPECT_NE(unknown.find("unregistered class"), std::string::npos) << unknown;
    sender.process.tell("raw 0 valid 4");
    sender.process.tell("publish plain 5");

    // The hand-made packets travel on a channel of their own, so only the
    // set of what arrived is fixed, not its order.
    std::vector<std::string> got = nodeprocesstest::received(receiver, 3);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"got plain 2", "got plain 4", "got plain 5"}));
    EXPECT_TRUE(receiver.process.waitFor("got plain 3", 1s).empty());
}

} // namespace nodeexchangeprocesstest

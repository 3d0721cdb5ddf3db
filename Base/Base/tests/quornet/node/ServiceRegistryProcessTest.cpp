// Real programs on 127.0.0.1 (quornode_peer) with their service registries:
// a service status event announced on one node reaches the subscribers of
// the other node, those that subscribed before and those that subscribed
// after, once each; a node killed and started again loses its old
// subscriptions on the other node, and the other node's subscribers reach
// the new program. The base port is the test process's own.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasicTest/TestPorts.h"
#include "quornet/node/NodeProgram.h"

namespace serviceregistryprocesstest {

using namespace std::chrono_literals;
using nodeprocesstest::NodeProgram;

// The "got service" lines of the program until none comes for the quiet
// time.
std::vector<std::string> services(NodeProgram& program, std::chrono::milliseconds quiet = 3s)
{
    std::vector<std::string> lines;
    for (std::string line; !(line = program.process.waitFor("got service ", quiet)).empty();) {
        lines.push_back(line);
    }
    return lines;
}

using Lines = std::vector<std::string>;

TEST(ServiceRegistryProcessTest, AnnouncementsReachTheSubscribersOfTheOtherNodeBeforeAndAfterTheyAreMade)
{
    NodeProgram low(0, testPort(), "0,10");
    NodeProgram high(10, testPort(), "0,10");
    ASSERT_TRUE(low.process.ready());
    ASSERT_TRUE(high.process.ready());
    ASSERT_EQ(low.nodeAvailable(testPort(10)).size(), 5u);
    ASSERT_EQ(high.nodeAvailable(testPort()).size(), 5u);

    EXPECT_EQ(high.process.ask("services", "subscribed"), "subscribed services");
    EXPECT_EQ(low.process.ask("announce 1", "announced"), "announced 1");
    EXPECT_EQ(high.process.waitFor("got service ", 20s), "got service 1");
    // A subscriber made after the announcement gets it from the history of
    // the announcing node, and so does one of that node itself.
    EXPECT_EQ(high.process.ask("services", "subscribed"), "subscribed services");
    EXPECT_EQ(high.process.waitFor("got service ", 20s), "got service 1");
    EXPECT_EQ(low.process.ask("services", "subscribed"), "subscribed services");
    EXPECT_EQ(low.process.waitFor("got service ", 20s), "got service 1");

    EXPECT_EQ(low.process.ask("announce 2", "announced"), "announced 2");
    EXPECT_EQ(services(high), (Lines{"got service 2", "got service 2"}));
    EXPECT_EQ(services(low), (Lines{"got service 2"}));
    // Announced on the other side, it reaches the subscriber of this side.
    EXPECT_EQ(high.process.ask("announce 3", "announced"), "announced 3");
    EXPECT_EQ(services(low), (Lines{"got service 3"}));
    EXPECT_EQ(services(high), (Lines{"got service 3", "got service 3"}));
}

TEST(ServiceRegistryProcessTest, ANodeStartedAgainLosesItsOldSubscriptionsAndIsReachedByTheOthers)
{
    auto low = std::make_unique<NodeProgram>(0, testPort(), "0,10");
    NodeProgram high(10, testPort(), "0,10");
    ASSERT_EQ(high.nodeAvailable(testPort()).size(), 5u);
    ASSERT_EQ(low->nodeAvailable(testPort(10)).size(), 5u);
    EXPECT_EQ(high.process.ask("services", "subscribed"), "subscribed services");
    EXPECT_EQ(low->process.ask("services", "subscribed"), "subscribed services");
    EXPECT_EQ(high.process.ask("announce 1", "announced"), "announced 1");
    EXPECT_EQ(low->process.waitFor("got service ", 20s), "got service 1");
    EXPECT_EQ(high.process.waitFor("got service ", 20s), "got service 1");

    low->process.kill();
    low = std::make_unique<NodeProgram>(0, testPort(), "0,10");
    ASSERT_TRUE(low->process.ready());
    ASSERT_EQ(high.nodeAvailable(testPort(), 20s).size(), 5u);
    ASSERT_EQ(low->nodeAvailable(testPort(10)).size(), 5u);
    EXPECT_TRUE(services(*low, 2s).empty());

    // The new program has not subscribed: nothing reaches it.
    EXPECT_EQ(high.process.ask("announce 2", "announced"), "announced 2");
    EXPECT_EQ(services(high), (Lines{"got service 2"}));
    EXPECT_TRUE(services(*low).empty());
    // Subscribed now, it gets the other node's latest announcement of the
    // service, once (the second announcement took the place of the first).
    EXPECT_EQ(low->process.ask("services", "subscribed"), "subscribed services");
    EXPECT_EQ(services(*low), (Lines{"got service 2"}));
    // The other node's subscriber reaches the new program's registry.
    EXPECT_EQ(low->process.ask("announce 3", "announced"), "announced 3");
    EXPECT_EQ(services(high), (Lines{"got service 3"}));
    EXPECT_EQ(services(*low), (Lines{"got service 3"}));
}

} // namespace serviceregistryprocesstest

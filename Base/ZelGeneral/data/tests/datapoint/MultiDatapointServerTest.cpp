/*
 * Registers several fake servers with a combined server and reads from their call lists which of
 * them were asked. Datapoint requests go to the first registered server that supports the
 * configuration, while group requests go to all supporting servers and return the first one's
 * answer. When nobody supports a configuration, the request ends in an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZelGeneral/datapoint/MultiDatapointServer.h"
#include "ZelGeneral/datapoint/NotSupportedConfigException.h"
#include "datapoint/ServerTestSupport.h"

using namespace zel::datapoint;
using dptest::FakeServer;

namespace {

const DatapointConfig kSpeed(ZelString("Speed"), 0);
const VectorDatapointConfig kRods(ZelString("Rods"));
const GroupConfig kGroup(ZelString("Drill"));

} // namespace

TEST(MultiDatapointServerTest, TheEarliestRegisteredSupportingServerServesAndNoOtherIsAsked)
{
    FakeServer refusing("refusing");
    refusing.serves = [](const DatapointConfig&) { return false; };
    FakeServer first("first");
    FakeServer second("second");
    MultiDatapointServer multi;
    // Registration order decides, so the refusing server comes first to show that it is passed
    // over.
    multi.addServer(&refusing);
    multi.addServer(&first);
    multi.addServer(&second);

    LongDatapoint& speed = multi.getLongDatapoint(kSpeed);
    DoubleVectorDatapoint& rods = multi.getDoubleVectorDatapoint(kRods);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"LongDatapoint:Speed", "DoubleVectorDatapoint:Rods"}));
    EXPECT_TRUE(second.calls.empty());
    // The fake records getter calls but not supports, so an empty list means it was never asked
    // for a datapoint.
    EXPECT_TRUE(refusing.calls.empty());
    EXPECT_EQ(&speed, first.made[0].get());
    EXPECT_EQ(&rods, first.made[1].get());
    EXPECT_TRUE(multi.supports(kSpeed));
}

TEST(MultiDatapointServerTest, ServersAreListedOnceAndRemovedOnce)
{
    FakeServer server;
    MultiDatapointServer multi;
    multi.addServer(&server);
    multi.addServer(&server);
    // One removal is enough after two additions; the server must not remain listed a second time.
    multi.removeServer(&server);
    EXPECT_FALSE(multi.supports(kSpeed));
    EXPECT_THROW(multi.getLongDatapoint(kSpeed), NotSupportedConfigException);
    FakeServer absent;
    // Removing a server that was never added has to pass without an exception.
    multi.removeServer(&absent);
    EXPECT_TRUE(server.calls.empty());
}

TEST(MultiDatapointServerTest, AnEmptyServerRefusesEverything)
{
    MultiDatapointServer multi;
    EXPECT_FALSE(multi.supports(kSpeed));
    EXPECT_FALSE(multi.supports(kGroup));
    EXPECT_THROW(multi.getFloatDatapoint(kSpeed), NotSupportedConfigException);
    EXPECT_THROW(multi.getStringUCDatapoint(kSpeed), NotSupportedConfigException);
    EXPECT_THROW(multi.getBoolVectorDatapoint(kRods), NotSupportedConfigException);
    try {
        multi.getGroup(kGroup);
        FAIL() << "no group";
    } catch (const NotSupportedConfigException& e) {
        // The exception names the kind of configuration that was refused, here the group rather
        // than a datapoint.
        EXPECT_EQ(e.getConfigClassName(), "zel::datapoint::GroupConfig");
    }
}

TEST(MultiDatapointServerTest, EverySupportingServerIsAskedForTheGroupAndTheFirstOnesIsAnswered)
{
    FakeServer first("first");
    FakeServer refusing("refusing");
    FakeServer last("last");
    first.servesGroups = [](const GroupConfig&) { return true; };
    last.servesGroups = [](const GroupConfig&) { return true; };
    MultiDatapointServer multi;
    multi.addServer(&first);
    multi.addServer(&refusing);
    multi.addServer(&last);

    IGroup* group = multi.getGroup(kGroup);
    ASSERT_EQ(first.groups.size(), 1u);
    EXPECT_EQ(group, first.groups[0].get());
    // The last server is asked as well, although its group is not the one returned.
    EXPECT_EQ(last.calls, (std::vector<std::string>{"last:group"}));
    EXPECT_TRUE(refusing.calls.empty());

    // The first server still claims support but now yields null. The last one could deliver a
    // group, yet the request fails instead of falling back to it.
    first.nullGroups = true;
    EXPECT_THROW(multi.getGroup(kGroup), NotSupportedConfigException) << "the first supporting server gave none";
}

TEST(MultiDatapointServerTest, TheProcessWideServerIsOneInstance)
{
    SingletonMultiDatapointServer* server = SingletonMultiDatapointServer::instance();
    // Stops the test on null, since two null pointers would pass the comparison below.
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server, SingletonMultiDatapointServer::instance());
}

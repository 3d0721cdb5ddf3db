#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/log/LazyDatapointServer.h"

#include <memory>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/MultiDatapointServer.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"
#include "log/LogTestSupport.h"

namespace {

using namespace zel::datapoint;

class NullSubscriber : public IDatapointSubscriber {
public:
    void onDatapointChanged(Datapoint&) override {}
};

// The lazy server and a real server for plain configurations "LazyTest...",
// registered with the process-wide server for the test's duration.
class LazyDatapointServerTest : public ::testing::Test {
protected:
    LazyDatapointServerTest() : real("LazyTest"), config(ZelString("LazyTest A"), 7) {}
    ~LazyDatapointServerTest() override
    {
        global()->removeServer(&lazy);
        global()->removeServer(&real);
    }

    static SingletonMultiDatapointServer* global() { return SingletonMultiDatapointServer::instance(); }

    logtest::OneLongServer real;
    LazyDatapointServer lazy;
    DatapointConfig config;
};

TEST_F(LazyDatapointServerTest, ServesEveryDatapointConfigurationAndNoGroup)
{
    EXPECT_TRUE(lazy.supports(DbDatapointConfig(DataBaseIdent(1234, 5, 2))));
    EXPECT_TRUE(lazy.supports(config));
    EXPECT_FALSE(lazy.supports(zel::log::detail::LogGroupConfig(ZelString("G"))));
    EXPECT_EQ("Vector datapoint are currently not supported by this server.",
              failuretest::thrownMessage<zel::exception::NotSupportedOperationException>(
                  [&] { lazy.getLongVectorDatapoint(VectorDatapointConfig(ZelString("V"))); }));
    EXPECT_EQ("Groups are currently not supported by this server.",
              failuretest::thrownMessage<zel::exception::NotSupportedOperationException>(
                  [&] { lazy.getGroup(zel::log::detail::LogGroupConfig(ZelString("G"))); }));
}

TEST_F(LazyDatapointServerTest, EachRequestIsANewProxyThatFindsTheRealDatapointOnFirstUse)
{
    global()->addServer(&real);
    LongDatapoint& first = lazy.getLongDatapoint(config);
    LongDatapoint& second = lazy.getLongDatapoint(DatapointConfig(ZelString("LazyTest A"), 7));
    EXPECT_NE(&first, &second);
    EXPECT_EQ(&first.getConfig(), &first.getConfig());
    EXPECT_EQ(first.getConfig().getName(), ZelString("LazyTest A"));
    EXPECT_EQ(real.requests, 0);

    EXPECT_FALSE(first.isIndexed());
    EXPECT_EQ(real.requests, 1);
    real.datapoint.set(42);
    EXPECT_EQ(first.get(), 42);
    EXPECT_EQ(second.get(), 42);
    EXPECT_EQ(real.requests, 2);
}

TEST_F(LazyDatapointServerTest, AUseBeforeTheRealServerIsAskedFirstFailsAndIsTriedAgain)
{
    global()->addServer(&lazy);
    global()->addServer(&real);
    LongDatapoint& datapoint = lazy.getLongDatapoint(config);
    EXPECT_THROW(datapoint.get(), zel::assert::AssertNotNullFailure);
    EXPECT_EQ(real.requests, 0);

    global()->removeServer(&lazy);
    real.datapoint.set(3);
    EXPECT_EQ(datapoint.get(), 3);
    EXPECT_EQ(real.requests, 1);
}

TEST_F(LazyDatapointServerTest, AConfigurationNoServerServesLeavesItUnresolved)
{
    LongDatapoint& datapoint = lazy.getLongDatapoint(DatapointConfig(ZelString("Nobody"), 1));
    EXPECT_THROW(datapoint.get(), NotSupportedConfigException);
}

TEST_F(LazyDatapointServerTest, DestroyingTheServerReleasesItsProxiesButNotTheirSubjects)
{
    global()->addServer(&real);
    NullSubscriber subscriber;
    {
        LazyDatapointServer server;
        server.getLongDatapoint(config).subscribe(DatapointSubscription(&subscriber));
    }
    // The proxy has withdrawn its registration: notifying reaches no freed
    // proxy (the sanitizer build sees it otherwise).
    real.datapoint.set(1);
    EXPECT_EQ(real.datapoint.get(), 1);
}

} // namespace

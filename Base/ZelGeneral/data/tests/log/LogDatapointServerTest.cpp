#include "ZelGeneral/log/SingletonLogDatapointServer.h"

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/datapoint/LogDatapointConfig.h"
#include "ZelGeneral/datapoint/MultiDatapointServer.h"
#include "ZelGeneral/datapoint/NotSupportedConfigException.h"
#include "ZelGeneral/log/IDataValue.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/detail/CyclicLogGroup.h"
#include "ZelGeneral/log/detail/EventLogGroup.h"
#include "ZelGeneral/log/detail/LogDatapoint.h"
#include "ZelGeneral/log/detail/LogDatapointServer.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"
#include "ZelGeneral/log/detail/PostMortemLogGroup.h"
#include "ZelGeneral/log/detail/SyncLogGroup.h"
#include "ZelGeneral/log/detail/ValueTextVisitor.h"
#include "activecxt/ContextTestSupport.h"

namespace {

using namespace zel::datapoint;
using namespace zel::log;
using namespace zel::log::detail;

// A log datapoint server as the process's own is built, over contexts that
// never run.
class LogDatapointServerTest : public ::testing::Test {
protected:
    LogDatapointServerTest() : server(&actxtest::TestLogServer::instance()) {}

    LogDatapointServer* server;
};

TEST_F(LogDatapointServerTest, EveryRequestMakesANewLogDatapoint)
{
    const LogDatapointConfig config(ZelString("LdsLevel"));
    LongDatapoint& first = server->getLongDatapoint(config);
    LongDatapoint& second = server->getLongDatapoint(config);
    EXPECT_NE(&first, &second);
    EXPECT_NE(dynamic_cast<LogDatapoint<LongDatapoint>*>(&first), nullptr);
    EXPECT_EQ(first.getConfig().getKey(), config.getKey());

    DoubleVectorDatapoint& vector = server->getDoubleVectorDatapoint(LogVectorDatapointConfig(ZelString("LdsV"), 4));
    EXPECT_EQ(vector.size(), 4);
    EXPECT_NE(dynamic_cast<LogVectorDatapoint<DoubleVectorDatapoint>*>(&vector), nullptr);
}

// The text of the refusal a request meets.
template <class Request>
std::string refusalOf(Request request)
{
    return failuretest::thrownText<NotSupportedConfigException>(request);
}

TEST_F(LogDatapointServerTest, OnlyLogConfigurationsAreServed)
{
    const DbDatapointConfig database(DataBaseIdent(1234, 5, 2));
    const DatapointConfig plain(ZelString("LdsPlain"), 0);
    EXPECT_FALSE(server->supports(database));
    EXPECT_FALSE(server->supports(plain));
    EXPECT_TRUE(server->supports(LogVectorDatapointConfig(ZelString("LdsV"), 2)));
    const std::string scalar = refusalOf([&] { server->getLongDatapoint(database); });
    EXPECT_EQ(scalar.rfind("LogDatapointServer(189):Configuration type \"", 0), 0u) << scalar;
    EXPECT_THROW(server->getStringDatapoint(plain), NotSupportedConfigException);
    const std::string vector =
        refusalOf([&] { server->getLongVectorDatapoint(VectorDatapointConfig(ZelString("LdsV"))); });
    EXPECT_EQ(vector.rfind("LogDatapointServer(206):", 0), 0u) << vector;
    EXPECT_THROW(server->getLongDatapoint(LogVectorDatapointConfig(ZelString("LdsV"), 2)), std::bad_cast);
}

TEST_F(LogDatapointServerTest, EachGroupConfigurationGivesANewGroupOfItsKind)
{
    IGroup* event = server->getGroup(EventLogGroupConfig(ZelString("LdsEvents"), 5));
    EXPECT_NE(event, server->getGroup(EventLogGroupConfig(ZelString("LdsEvents"), 5)));
    EXPECT_NE(dynamic_cast<EventLogGroup*>(event), nullptr);
    EXPECT_NE(dynamic_cast<CyclicLogGroup*>(server->getGroup(CyclicLogGroupConfig(ZelString("LdsC"), 5, 100))),
              nullptr);
    EXPECT_NE(dynamic_cast<PostMortemLogGroup*>(server->getGroup(PostMortemLogGroupConfig(ZelString("LdsP"), 5))),
              nullptr);
    EXPECT_NE(dynamic_cast<SyncLogGroup*>(server->getGroup(SyncLogGroupConfig(ZelString("LdsS"), 5))), nullptr);

    EXPECT_TRUE(server->supports(LogGroupConfig(ZelString("LdsBare"))));
    EXPECT_FALSE(server->supports(GroupConfig(ZelString("LdsPlain"))));
    const std::string group = refusalOf([&] { server->getGroup(LogGroupConfig(ZelString("LdsBare"))); });
    EXPECT_EQ(group.rfind("LogDatapointServer(174):", 0), 0u) << group;
}

TEST_F(LogDatapointServerTest, AnEventGroupRecordsTheChangesOfItsLogDatapoints)
{
    auto* group = dynamic_cast<ILogGroup*>(server->getGroup(EventLogGroupConfig(ZelString("LdsRecord"), 5)));
    ASSERT_NE(group, nullptr);
    StringDatapoint& state = server->getStringDatapoint(LogDatapointConfig(ZelString("LdsState")));
    group->add(&state);
    group->start();
    state.set(ZelString("Running"));
    group->stop();

    const boost::shared_ptr<ITimeValuePairIterator> entries = group->createSnapshotIterator();
    ASSERT_TRUE(entries->hasNext());
    const boost::shared_ptr<ITimeValuePair> entry = entries->next();
    EXPECT_EQ(entry->getValue().getDatapoint(), &state);
    ValueTextVisitor text;
    entry->getValue().acceptConst(text);
    EXPECT_EQ(text.getTexts(), std::vector<ZelString>{ZelString("Running")});
    EXPECT_FALSE(entries->hasNext());
}

// The construction runs once per process: each case below runs in a fresh
// process of its own.
class SingletonLogDatapointServerTest : public ::testing::Test {
protected:
    SingletonLogDatapointServerTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    static ProcessIdent fresh(std::int32_t offset) { return ProcessIdent(actxtest::freshProcessId() + offset); }
};

int identsAreSetOnce()
{
    const ProcessIdent timing(actxtest::freshProcessId());
    const ProcessIdent sync(actxtest::freshProcessId());
    SingletonLogDatapointServer::setProcessIdents(timing, sync);
    try {
        SingletonLogDatapointServer::setProcessIdents(timing, sync);
        return 1;
    } catch (const zel::exception::IllegalStateException& e) {
        const bool reported = std::string(e.what()).find("SingletonLogDatapointServer(97):") != std::string::npos;
        return reported && e.getText() == "The process idents of this log server were already set." ? 0 : 2;
    }
}

TEST_F(SingletonLogDatapointServerTest, IdentsAreSetOnce)
{
    EXPECT_EXIT(std::_Exit(identsAreSetOnce()), ::testing::ExitedWithCode(0), "");
}

int notBuiltWithoutIdents()
{
    actxtest::freshProcessId();
    try {
        SingletonLogDatapointServer::instance();
        return 1;
    } catch (const zel::exception::IllegalStateException& e) {
        if (e.getText().find("can not be instantiated without specifiedprocess idents.") == std::string::npos ||
            std::string(e.what()).find("SingletonLogDatapointServer(309):") == std::string::npos) {
            return 2;
        }
    }
    // The stand-in is gone again: nothing serves a plain configuration.
    if (SingletonMultiDatapointServer::instance()->supports(DatapointConfig(ZelString("x"), 0))) {
        return 3;
    }
    SingletonLogDatapointServer::setProcessIdents(ProcessIdent(actxtest::freshProcessId()),
                                                  ProcessIdent(actxtest::freshProcessId()));
    return SingletonLogDatapointServer::instance() != nullptr ? 0 : 4;
}

TEST_F(SingletonLogDatapointServerTest, WithoutIdentsNothingIsBuiltAndALaterCallMayBuildIt)
{
    EXPECT_EXIT(std::_Exit(notBuiltWithoutIdents()), ::testing::ExitedWithCode(0), "");
}

std::vector<std::string> names(const IGroup& group)
{
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < group.size(); ++i) {
        out.emplace_back(group.getElement(i)->getConfig().getName().c_str());
    }
    return out;
}

int contextsLogIntoTheSystemEventLog()
{
    SingletonLogDatapointServer::setProcessIdents(ProcessIdent(actxtest::freshProcessId()),
                                                  ProcessIdent(actxtest::freshProcessId()));
    SingletonLogDatapointServer* server = SingletonLogDatapointServer::instance();
    IGroup* log = server->getEventLogGroup();
    const auto* config = dynamic_cast<const EventLogGroupConfig*>(&log->getConfig());
    if (config == nullptr || config->getName() != ZelString("System event log") || config->getSize() != 1000) {
        return 1;
    }
    const std::vector<std::string> built{"Timing context/ACEventServiceImpl", "Timing context",
                                         "LogDatapointSyncContext/ACEventServiceImpl", "LogDatapointSyncContext"};
    if (names(*log) != built) {
        return 2;
    }
    // The process-wide server now serves the log configurations itself.
    if (!SingletonMultiDatapointServer::instance()->supports(LogDatapointConfig(ZelString("x"))) ||
        SingletonMultiDatapointServer::instance()->supports(DatapointConfig(ZelString("x"), 0))) {
        return 3;
    }
    LongDatapoint& later = SingletonMultiDatapointServer::instance()->getLongDatapoint(LogDatapointConfig("Later"));
    log->add(&later);
    std::vector<std::string> expected = built;
    expected.push_back("Later");
    return names(*log) == expected ? 0 : 4;
}

TEST_F(SingletonLogDatapointServerTest, TheContextsDatapointsMoveIntoTheSystemEventLogInTheirOrder)
{
    EXPECT_EXIT(std::_Exit(contextsLogIntoTheSystemEventLog()), ::testing::ExitedWithCode(0), "");
}

} // namespace

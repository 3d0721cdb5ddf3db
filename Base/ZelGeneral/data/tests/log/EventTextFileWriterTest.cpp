#include "ZelGeneral/log/detail/EventTextFileWriter.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/FileInaccessibleException.h"
#include "ZelGeneral/log/detail/LogDatapoint.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "file/FileTestSupport.h"
#include "log/LogTestSupport.h"

namespace {

using namespace zel::datapoint;
using zel::log::LogDatapointConfig;
using zel::log::detail::EventTextFileWriter;
using zel::log::detail::LogDatapoint;

std::string cell(const std::string& text)
{
    return text.size() < 30 ? text + std::string(30 - text.size(), ' ') : text;
}

class EventTextFileWriterTest : public ::testing::Test {
protected:
    EventTextFileWriterTest()
        : clock(2024, 3, 5, 9, 7, 3),
          writer(&group,
                 ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString("SYSLOG.TXT"), FORMAT_STANDARD, false, &disks),
                 ", ", &clock),
          state(std::make_shared<const LogDatapointConfig>(ZelString("Pump state")))
    {
        group.add(&state);
    }

    std::vector<std::string> written() { return logtest::crlfLines(disks.read(2, "SYSLOG.TXT")); }

    static const std::vector<std::string>& header()
    {
        static const std::vector<std::string> lines{"#Version = 1.0", "#Created = 2024-03-05 09:07:03",
                                                    cell("Time") + ", " + cell("Datapoint") + ", " + cell("Value")};
        return lines;
    }

    TestDisks disks;
    ManualLocalClock clock;
    logtest::ScriptedGroup group;
    EventTextFileWriter writer;
    LogDatapoint<StringDatapoint> state;
};

TEST_F(EventTextFileWriterTest, AStoppedGroupIsWrittenOnceWithOneLinePerEntry)
{
    group.record(logtest::microseconds(3723000004ull), ZelString("Started"), &state);
    ZelVector<double> pair(2);
    pair[0] = 0.5;
    pair[1] = -2.0;
    group.record(logtest::microseconds(3724000000ull), pair, &state);

    writer.writeHeader();
    writer.writeData();
    std::vector<std::string> expected = header();
    expected.push_back("001:02:03,000004              , " + cell("Pump state") + ", " + cell("Started"));
    expected.push_back("001:02:04,000000              , " + cell("Pump state") + ", " +
                       cell("5.0000000000000000e-001") + ", " + cell("-2.0000000000000000e+000"));
    EXPECT_EQ(written(), expected);
}

TEST_F(EventTextFileWriterTest, ANameLongerThanTheCellIsFollowedDirectlyByTheSeparator)
{
    const std::string name(35, 'n');
    LogDatapoint<LongDatapoint> named(std::make_shared<const LogDatapointConfig>(ZelString(name.c_str())));
    group.record(logtest::microseconds(0), std::int32_t(-4), &named);

    writer.writeHeader();
    writer.writeData();
    ASSERT_EQ(written().size(), 4u);
    EXPECT_EQ(written()[3], "000:00:00,000000              , " + name + ", " + cell("-4"));
}

TEST_F(EventTextFileWriterTest, AStartedGroupIsFollowedUntilItStops)
{
    group.start();
    writer.writeHeader();
    std::thread run([this] { writer.writeData(); });
    group.stop();
    run.join();
    EXPECT_EQ(written(), header());
}

TEST_F(EventTextFileWriterTest, StopEndsTheRunWhileTheGroupRuns)
{
    group.start();
    writer.writeHeader();
    std::thread run([this] { writer.writeData(); });
    while (group.streamIterators.load() == 0) {
        std::this_thread::yield();
    }
    // writeData raises its flag only after taking the iterator; a stop that
    // comes before that is lost, so keep stopping until the run ends.
    std::atomic<bool> ended{false};
    std::thread stopper([&] {
        while (!ended.load()) {
            writer.stop();
            std::this_thread::yield();
        }
    });
    run.join();
    ended.store(true);
    stopper.join();
    EXPECT_TRUE(group.isStarted());
    EXPECT_EQ(written(), header());
}

TEST_F(EventTextFileWriterTest, AnOverwrittenIteratorIsReplacedAndStartsAgainAtTheOldest)
{
    group.record(logtest::microseconds(1000000), ZelString("a"), &state);
    group.record(logtest::microseconds(2000000), ZelString("b"), &state);
    group.overwriteAt = 1;

    writer.writeHeader();
    writer.writeData();
    const std::vector<std::string> lines = written();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3].substr(lines[3].size() - 30), cell("a"));
    EXPECT_EQ(lines[4].substr(lines[4].size() - 30), cell("a"));
    EXPECT_EQ(lines[5].substr(lines[5].size() - 30), cell("b"));
    EXPECT_EQ(group.streamIterators.load(), 2);
}

TEST_F(EventTextFileWriterTest, AFileThatCannotBeOpenedIsNamed)
{
    disks.setDataDisk(false);
    EventTextFileWriter noDisk(
        &group, ZelFileInfo(FILE_TYPE_DISK, DISK_DATA, ZelString("SYSLOG.TXT"), FORMAT_STANDARD, false, &disks), ", ",
        &clock);
    EXPECT_THROW(noDisk.writeHeader(), zel::exception::FileInaccessibleException);
    EXPECT_THROW(noDisk.writeData(), zel::exception::FileInaccessibleException);
}

} // namespace

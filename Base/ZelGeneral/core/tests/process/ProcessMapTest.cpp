#include "ZelGeneral/process/ProcessMap.h"

#include <gtest/gtest.h>

#include "HwTest/LineSink.h"
#include "process/TestModuleInfo.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

class ProcessMapTest : public ::testing::Test {
protected:
    TestModuleInfo module{1, 2};
    FailedChecks checks;
    ProcessMap map;
};

} // namespace

TEST_F(ProcessMapTest, AddingAnIdTwiceKeepsTheFirst)
{
    map.add(ProcessMapEntry(17, 1, "Main"));
    map.add(ProcessMapEntry(17, 2, "Other", 4));
    EXPECT_EQ(1u, checks.count());
    EXPECT_STREQ("Main", map.getProcessName(ProcessIdent(17)).c_str());
    EXPECT_EQ(-1, map.getLogicalNumber(17));
}

TEST_F(ProcessMapTest, FullMapRefusesThe257thEntry)
{
    for (std::int32_t id = 0; id < 256; ++id) {
        map.add(ProcessMapEntry(id, 1, nullptr));
    }
    EXPECT_TRUE(checks.empty());
    map.add(ProcessMapEntry(1000, 1, "Late"));
    EXPECT_EQ(1u, checks.count());
    EXPECT_FALSE(map.isKnownProcess(1000, 0));
    EXPECT_EQ(256, map.countLocalProcesses());
}

TEST_F(ProcessMapTest, LocalAndKnownProcesses)
{
    map.add(ProcessMapEntry(17, 1, "Main"));
    map.add(ProcessMapEntry(18, 3, "Boom"));
    EXPECT_TRUE(map.isLocalProcess(17, 2));
    EXPECT_FALSE(map.isLocalProcess(17, 3));
    EXPECT_FALSE(map.isLocalProcess(18, 2));
    EXPECT_FALSE(map.isLocalProcess(19, 2));
    EXPECT_TRUE(map.isKnownProcess(18, 7));
    EXPECT_TRUE(map.isKnownProcess(18, -2));
    EXPECT_FALSE(map.isKnownProcess(18, 8));
    EXPECT_FALSE(map.isKnownProcess(18, -3));
    EXPECT_FALSE(map.isKnownProcess(19, 0));
    EXPECT_EQ(1, map.countLocalProcesses());
}

TEST_F(ProcessMapTest, LookupsByLogicalNumber)
{
    map.add(ProcessMapEntry(30, 3, "BoomLog", 5));
    map.add(ProcessMapEntry(20, 1, "MainLog", 5));
    map.add(ProcessMapEntry(21, 1, "MainLogToo", 5));
    EXPECT_EQ(20, map.getLocalProcessId(5));
    EXPECT_EQ(30, map.getProcessId(5, 3));
    EXPECT_EQ(-2, map.getProcessId(6, 1));
    EXPECT_TRUE(checks.empty());

    EXPECT_EQ(-3, map.getProcessId(-1, 1));
    EXPECT_EQ(-1, map.getLogicalNumber(-3));
    EXPECT_EQ(2u, checks.count());

    EXPECT_EQ(5, map.getLogicalNumber(30));
    EXPECT_EQ(-1, map.getLogicalNumber(99));

    EXPECT_EQ(ProcessIdent(30, 0, 4), map.getProcessIdent(5, 34));
    EXPECT_EQ(34, map.getModuleNumber(ProcessIdent(30, 0, 4)));
    EXPECT_EQ(-1, map.getModuleNumber(ProcessIdent(99, 0, 4)));
}

TEST_F(ProcessMapTest, UnknownProcessIsNoName)
{
    EXPECT_STREQ("NoName", map.getProcessName(ProcessIdent(42)).c_str());
    map.add(ProcessMapEntry(42, 1, nullptr));
    EXPECT_STREQ("NoName", map.getProcessName(ProcessIdent(42)).c_str());
}

TEST_F(ProcessMapTest, DumpWritesOneLinePerEntryInKeyOrder)
{
    map.add(ProcessMapEntry(17, 1, "Main"));
    map.add(ProcessMapEntry(3, 2, "Io", 7));
    hwtest::LineSink text;
    EXPECT_TRUE(map.dump(text));
    EXPECT_EQ((std::vector<std::string>{"3 2 7 Io", "17 1 -1 Main"}), text.lines);

    hwtest::LineSink refusing;
    refusing.refuseFrom = 1;
    EXPECT_FALSE(map.dump(refusing));
    EXPECT_EQ(1u, refusing.lines.size());
}

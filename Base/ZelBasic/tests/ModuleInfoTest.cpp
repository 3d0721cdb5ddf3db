#include "ZelBasic/ModuleInfo.h"

#include <gtest/gtest.h>

#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/PlainModuleInfo.h"

namespace {

// Node lists on net 0, the own module's second text "own", any other's
// "other".
class TestModuleInfo : public PlainModuleInfo {
public:
    // Module 30 has two nodes and node 9 has two modules, so lookups in both directions meet a
    // duplicate.
    TestModuleInfo()
    {
        setModule(2, 17, 1);
        addNode(0, 30, 8);
        addNode(0, 31, 9);
        addNode(0, 30, 10);
        addNode(0, 32, 9);
    }

    std::int32_t getModuleIndexOrZero() const override { return getModuleIndex(); }
    ZelString getSecondText(std::int32_t number) const override { return ZelString(number == 17 ? "own" : "other"); }
};

} // namespace

TEST(ModuleInfoTest, TheFirstModuleInfoIsTheNodesUntilItIsGone)
{
    EXPECT_EQ(getModuleInfo()->getModuleIndex(), -1);
    EXPECT_EQ(currentModuleNumber(), -1);
    {
        TestModuleInfo first;
        EXPECT_EQ(getModuleInfo(), &first);
        EXPECT_EQ(currentModuleNumber(), 17);
        EXPECT_EQ(currentModuleIndex(), 1);

        FailedChecks recorder;
        {
            // With one already registered, a further object is reported and stays unregistered;
            // its end must not unregister the first.
            TestModuleInfo second;
            ASSERT_EQ(recorder.reports().size(), 1u);
            EXPECT_EQ(recorder.reports()[0].file, "ModuleInfo");
            EXPECT_EQ(recorder.reports()[0].line, 59);
            EXPECT_FALSE(second.isRegistered());
        }
        EXPECT_EQ(getModuleInfo(), &first);
    }
    EXPECT_EQ(getModuleInfo()->getModuleIndex(), -1);
    EXPECT_EQ(getModuleInfo()->getModuleType(), 0);
}

TEST(ModuleInfoTest, NodeListsAnswerTheFirstEntryOfAModuleOrNode)
{
    TestModuleInfo info;
    // The first entry wins: node 8 before 10 for module 30, and module 31 before 32 for node 9.
    EXPECT_EQ(info.getNodeNumber(0, 30), 8);
    EXPECT_EQ(info.getNodeNumber(0, 31), 9);
    EXPECT_EQ(info.getModuleNumberByNode(0, 9), 31);
    EXPECT_EQ(ZelString(info.getOwnSecondText()), "own");

    ZelMap<std::int32_t, std::int32_t> nodes(1);
    EXPECT_TRUE(info.getNodeNumbers(0, nodes));
    // Four entries give three keys, as module 30 occurs twice.
    EXPECT_EQ(nodes.getCount(), 3);
    std::int32_t node = 0;
    EXPECT_TRUE(nodes.find(32, node));
    EXPECT_EQ(node, 9);

    FailedChecks recorder;
    // Failed lookups answer -1 for a module number but 0 for a node number. The three failing
    // calls here make two reports in all.
    EXPECT_EQ(info.getModuleNumberByNode(0, 11), -1);
    EXPECT_EQ(info.getNodeNumber(1, 30), 0);
    ZelMap<std::int32_t, std::int32_t> none;
    EXPECT_FALSE(info.getNodeNumbers(1, none));
    EXPECT_EQ(none.getCount(), 0);
    ASSERT_EQ(recorder.reports().size(), 2u);
    EXPECT_EQ(recorder.reports()[0].line, 134);
    EXPECT_EQ(recorder.reports()[1].line, 119);

    EXPECT_EQ(info.getNodeNumber(2, 30), 0);
    EXPECT_EQ(info.getModuleNumberByNode(-1, 8), -1);
    EXPECT_GE(recorder.reports().size(), 4u);
}

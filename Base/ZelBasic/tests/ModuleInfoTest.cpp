#include "ZelBasic/ModuleInfo.h"

#include <gtest/gtest.h>

#include <cstring>

#include "AssertCapture.h"
#include "ZelBasic/ModuleInfoProvider.h"

namespace {

const char kMain[] = "MAIN";
const char kBoom[] = "BOOM";

// The operations ModuleInfo leaves to a program, answered plainly.
class TestModuleInfo : public ModuleInfo {
public:
    TestModuleInfo()
    {
        setModule(2, 17, 1);
        addText(0, 1, kMain);
        addText(0, 2, kBoom);
        addText(0, 1, kBoom);
    }

    ZelString getModuleName(std::int32_t) const override { return ZelString(); }
    std::int32_t getModuleIndexOf(std::int32_t) const override { return -1; }
    ZelString getFirstMapText(std::int32_t, std::int32_t) const override { return ZelString(); }
    std::int32_t getModuleIndexOrZero() const override { return getModuleIndex(); }
    bool isModuleType1Or6() const override { return false; }
    std::int32_t getModuleNumberOf(std::int32_t, std::int32_t) const override { return -1; }
    std::int32_t getModuleTypeOf(std::int32_t) const override { return -1; }
    ZelString getOwnText() const override { return ZelString(); }
    ZelString getSecondText(std::int32_t number) const override { return ZelString(number == 17 ? "own" : "other"); }
    ZelString getMachineVariantText() const override { return ZelString(); }
    ZelString getMachineVariantText(std::int32_t) const override { return ZelString(); }
    ZelString getOwnMachineVariantText() const override { return ZelString(); }
    std::int32_t getModuleNumberByName(const ZelString&) const override { return -1; }
    ZelString getSecondMapText(std::int32_t) const override { return ZelString(); }
    void setSecondMapText(std::int32_t, const ZelString&) override {}
    void setFirstMapText(std::int32_t, std::int32_t, const ZelString&) override {}
    bool findFirstMapKeys(const ZelString&, ZelList<std::int32_t>&) const override { return false; }
    std::int32_t getModuleNumberBySecondName(const ZelString&) const override { return -1; }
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

        AssertCapture recorder;
        {
            TestModuleInfo second;
            ASSERT_EQ(recorder.reports.size(), 1u);
            EXPECT_EQ(recorder.reports[0].file, "ModuleInfo");
            EXPECT_EQ(recorder.reports[0].line, 59);
            EXPECT_FALSE(second.isRegistered());
        }
        EXPECT_EQ(getModuleInfo(), &first);
    }
    EXPECT_EQ(getModuleInfo()->getModuleIndex(), -1);
    EXPECT_EQ(getModuleInfo()->getModuleType(), 0);
}

TEST(ModuleInfoTest, TextListsAnswerByKeyAndByTextObject)
{
    TestModuleInfo info;
    EXPECT_EQ(info.getText(0, 1), kMain);
    EXPECT_EQ(info.getText(0, 2), kBoom);
    EXPECT_EQ(info.getKey(0, kBoom), 2);
    EXPECT_EQ(ZelString(info.getOwnSecondText()), "own");

    ZelMap<std::int32_t, const char*> entries(1);
    EXPECT_TRUE(info.getEntries(0, entries));
    EXPECT_EQ(entries.getCount(), 2);
    const char* text = nullptr;
    EXPECT_TRUE(entries.find(1, text));
    EXPECT_EQ(text, kBoom);

    AssertCapture recorder;
    char copy[sizeof kMain];
    std::memcpy(copy, kMain, sizeof kMain);
    EXPECT_EQ(info.getKey(0, copy), -1);
    EXPECT_EQ(info.getText(1, 1), nullptr);
    ZelMap<std::int32_t, const char*> none;
    EXPECT_FALSE(info.getEntries(1, none));
    EXPECT_EQ(none.getCount(), 0);
    ASSERT_EQ(recorder.reports.size(), 2u);
    EXPECT_EQ(recorder.reports[0].line, 134);
    EXPECT_EQ(recorder.reports[1].line, 119);

    EXPECT_EQ(info.getText(2, 1), nullptr);
    EXPECT_EQ(info.getKey(-1, kMain), -1);
    EXPECT_GE(recorder.reports.size(), 4u);
}

/*
 * Checks the free functions that answer questions about the current module. They go through the
 * module information installed in the process-wide ModuleInfoProvider, fall back to defaults when
 * none is installed, and choose a value by module type. Tests share that provider, so each test
 * that depends on it sets it first.
 */
#include "Base/module/CurrentModule.h"

#include <gtest/gtest.h>

#include <string>

#include "Base/BaseModuleInfo.h"
#include "Base/config/RrcOuDisplay.h"
#include "module/FixedIdentity.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

// Copies the characters, so the comparison is by content and does not depend on a temporary
// ZelString.
std::string currentModuleText(const ZelString& s)
{
    return s.c_str();
}

TEST(CurrentModuleTest, WithoutModuleInformationTheDefaultAnswers)
{
    ModuleInfoProvider::instance()->setModuleInfo(nullptr);
    EXPECT_EQ(currentModuleType(), 0);
    EXPECT_EQ(getModuleNumber(1, 0), -1);
    EXPECT_EQ(getModuleIndex(10), -1);
    EXPECT_FALSE(alwaysFalse());
}

TEST(CurrentModuleTest, QueriesForwardToTheInstalledModuleInformation)
{
    FailedChecks asserts;
    basetest::FixedIdentity identity;
    BaseModuleInfo info(1, &identity, "");
    ModuleInfoProvider::instance()->setModuleInfo(&info);
    EXPECT_EQ(currentModuleType(), 1);
    // Numbers and indexes map both ways: type 1 starts at number 10, so number 11 gives index 1
    // below.
    EXPECT_EQ(getModuleNumber(1, 0), 10);
    EXPECT_EQ(getModuleNumber(6, 3), 7);
    EXPECT_EQ(getModuleType(7), 6);
    EXPECT_EQ(getModuleIndex(11), 1);
    EXPECT_EQ(currentModuleText(getModuleCode(0)), "BO_1");
    EXPECT_EQ(currentModuleText(getCurrentModuleCode()), "DI_1");
    EXPECT_EQ(currentModuleText(getCurrentModuleDescription()), "DISP 1");
    EXPECT_EQ(currentModuleText(getDesignation(0, -1)), "D100");
    setDesignation(0, 2, ZelString("X1"));
    EXPECT_EQ(currentModuleText(getDesignation(0, 2)), "X1");
    ZelList<std::int32_t> keys;
    EXPECT_TRUE(findModulesByDesignation(ZelString("X1"), keys));
    setTypeName(1, ZelString("DISP"));
    EXPECT_EQ(currentModuleText(getTypeName(1)), "DISP");
    EXPECT_EQ(currentModuleText(getMainNetName()), currentModuleText(info.getMainNetName()));
    EXPECT_EQ(currentModuleText(getCurrentNetName()), currentModuleText(info.getCurrentNetName()));
    ProcessIdent display;
    // The call fills its argument as well as returning an ident; the next line reads the argument.
    EXPECT_EQ(getRrcOuDisplayAddress(display).getProcessId(), -113);
    EXPECT_EQ(display.getModuleIndex(), 0);
    EXPECT_FALSE(isRrcOuDisplayUsed());
    // The information is a local object, so the provider must let go of it before the test ends.
    // An ASSERT that returned early above would skip this.
    ModuleInfoProvider::instance()->setModuleInfo(nullptr);
}

TEST(CurrentModuleTest, EachModuleTypeHasItsOwnValueAndAnyOtherTheOther)
{
    // The three values stand for types 0, 1 and 6 in that order; other types get the last
    // argument.
    const ModuleTypeValues values{-30, -31, -32};
    EXPECT_EQ(valueForModuleType(0, values, -2), -30);
    EXPECT_EQ(valueForModuleType(1, values, -2), -31);
    EXPECT_EQ(valueForModuleType(6, values, -2), -32);
    EXPECT_EQ(valueForModuleType(7, values, -2), -2) << "the simulator units";
    EXPECT_EQ(valueForModuleType(-1, values, -2), -2);
}

} // namespace

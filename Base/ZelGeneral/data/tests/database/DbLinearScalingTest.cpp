/*
 * Checks that a scaling maps a number from an input range onto the range of a database item and
 * writes it there in the item's own kind. setIdent() picks the target and setRange() the input
 * range; write() then does the mapping, and a separate DataBaseAccess on the same database reads
 * the result back. Targets that cannot be scaled are passed over silently.
 */
#include "ZelGeneral/database/DbLinearScaling.h"

#include <gtest/gtest.h>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/GlobalDbLinearScalingFactory.h"
#include "database/StandAloneTestSupport.h"

namespace {

using namespace satest;

class DbLinearScalingTest : public ::testing::Test {
protected:
    DbLinearScalingTest() : db(fixture.start()), scaling(&fixture.table, &db), access(&db) {}

    // The order of these members matters: they are initialised as declared, and the others use the
    // started fixture.
    StandAloneFixture fixture;
    StandAloneDataBase& db;
    DbLinearScaling scaling;
    DataBaseAccess access;
};

TEST_F(DbLinearScalingTest, TheInputRangeRunsOverTheItemsRange)
{
    scaling.setIdent(key(kLong, 1));
    scaling.setRange(0, 2000, 0);
    scaling.write(1000);
    bool ok = false;
    EXPECT_EQ(access.getLong(key(kLong, 1), ok), 50);
    scaling.write(1999.9);
    EXPECT_EQ(access.getLong(key(kLong, 1), ok), 99) << "truncated toward zero";
    // The third argument is added to the input before scaling: (1000 + 500) / 2000 of the item's 0
    // to 100 gives 75.
    scaling.setRange(0, 2000, 500);
    scaling.write(1000);
    EXPECT_EQ(access.getLong(key(kLong, 1), ok), 75);
}

TEST_F(DbLinearScalingTest, EachNumericKindIsWrittenInItsOwnForm)
{
    bool ok = false;
    int error = 0;

    scaling.setIdent(key(kFloat));
    scaling.setRange(0, 20, 0);
    scaling.write(12.5);
    EXPECT_EQ(access.getFloat(key(kFloat), ok), 2.5f) << "from the minimum -10";

    scaling.setIdent(key(kWord));
    scaling.setRange(0, 100000, 0);
    // The input range is as wide as the item's, so the value arrives unscaled: 70000 less 65536
    // leaves 4464.
    scaling.write(70000.7);
    EXPECT_EQ(access.getWord(key(kWord), ok), 70000 % 65536) << "truncated, low 16 bits";

    scaling.setIdent(key(kDWord));
    scaling.setRange(0, 1e10, 0);
    scaling.write(5e9 + 0.5);
    std::uint32_t dword = 0;
    EXPECT_TRUE(access.getDWord(key(kDWord), dword, error));
    EXPECT_EQ(dword, static_cast<std::uint32_t>(5000000000ull & 0xFFFFFFFFu)) << "truncated, low 32 bits";

    scaling.setIdent(key(kDouble, 1));
    scaling.setRange(0, 2e6, 0);
    scaling.write(1e6 + 0.125);
    double value = 0;
    EXPECT_TRUE(access.getDouble(key(kDouble, 1), value, error));
    EXPECT_EQ(value, 0.125);
}

TEST_F(DbLinearScalingTest, BoolsTextsAndUnknownTargetsAreNeverWritten)
{
    // Stays empty to the end: skipping a write is no failed check.
    FailedChecks checks;
    scaling.write(3);
    EXPECT_TRUE(checks.empty()) << "no target set";

    // This bool starts as true, so a write of 0 that got through would show.
    scaling.setIdent(key(kBool, 0));
    scaling.setRange(0, 1, 0);
    scaling.write(0);
    bool ok = false;
    EXPECT_TRUE(access.getBool(key(kBool, 0), ok));

    scaling.setIdent(key(kText));
    scaling.write(0);
    ZelString text;
    EXPECT_STREQ(access.getString(key(kText), ok, text).c_str(), "abc");

    scaling.setIdent(key(kUnknown));
    scaling.write(0);
    EXPECT_TRUE(checks.empty());
}

TEST(GlobalDbLinearScalingFactoryTest, EveryScalingIsNew)
{
    GlobalDbLinearScalingFactory* factory = GlobalDbLinearScalingFactory::instance();
    EXPECT_EQ(factory, GlobalDbLinearScalingFactory::instance());
    const std::shared_ptr<IDbLinearScaling> first = factory->create();
    const std::shared_ptr<IDbLinearScaling> second = factory->create();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // Callers get the interface; the cast confirms the class behind it.
    EXPECT_NE(dynamic_cast<DbLinearScaling*>(first.get()), nullptr);
}

} // namespace

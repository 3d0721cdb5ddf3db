// Operator levers read from the real lever items of the test database.
#include "RigCommon/LeverData.h"

#include <gtest/gtest.h>

#include "RigCommon/RigCommonDbItemIds.h"
#include "RigCommonTest/TestDatabase.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

// Holds percent when written to the items and fractions when compared with a lever.
struct Axes {
    double x;
    double y;
    double z;
};

// Starts each test with the axes of lever kind 0 at zero for its four units and no connection
// error. The two option levers are not reset here, so a test that uses them sets its own values.
class LeverDataTest : public ::testing::Test {
protected:
    LeverDataTest() : db(rigc::test::TestDatabase::access())
    {
        for (std::int32_t unit = 0; unit < 4; ++unit) {
            setAxes(0, unit, {0, 0, 0});
        }
        db.setLong(DataBaseIdent::own(DBI_CONNECTED_LEVER_ERROR), 0);
    }

    // Writes percent values into the place of one unit. The arrays are indexed by lever kind in
    // the same order as the table in LeverData.
    void setAxes(std::int32_t kind, std::int32_t unit, const Axes& percent)
    {
        const std::int32_t x[] = {DBI_LEVER_V_X, DBI_OPT_1_LEVER_V_X, DBI_OPT_2_LEVER_V_X};
        const std::int32_t y[] = {DBI_LEVER_V_Y, DBI_OPT_1_LEVER_V_Y, DBI_OPT_2_LEVER_V_Y};
        const std::int32_t z[] = {DBI_LEVER_V_Z, DBI_OPT_1_LEVER_V_Z, DBI_OPT_2_LEVER_V_Z};
        db.setFloat(DataBaseIdent(x[kind], -3, unit), percent.x);
        db.setFloat(DataBaseIdent(y[kind], -3, unit), percent.y);
        db.setFloat(DataBaseIdent(z[kind], -3, unit), percent.z);
    }

    DataBaseAccess& db;
};

} // namespace

// Each case writes the axes and the error word, reads a new lever, and checks the values, the
// validity, the direction and the neutral test together.
TEST_F(LeverDataTest, ReadsTheAxesOfItsUnitUnlessItsConnectionFails)
{
    struct Case {
        const char* what;
        std::int32_t kind;
        std::int32_t unit;
        Axes percent;
        std::int32_t errors;
        bool valid;
        Axes expected;
        std::int32_t direction;
    };
    // The error word has one byte per unit: 65536 sets byte 2 and fails unit 2, while 256 sets
    // byte 1 and leaves unit 2 valid but fails unit 1. The direction needs more than half of the
    // travel, so z 0.5 still gives 0 and 0.51 gives 1. The limits of 100 percent come from the
    // items, as LeverData only scales: 150 is stored as 100 and read as 1.0.
    const Case cases[] = {
        {"kind 0 unit 2", 0, 2, {50, -100, 0}, 0, true, {0.5, -1.0, 0}, 0},
        {"byte 2 set", 0, 2, {50, -100, 0}, 65536, false, {0, 0, 0}, 0},
        {"byte 1 set, unit 2 stays", 0, 2, {50, -100, 0}, 256, true, {0.5, -1.0, 0}, 0},
        {"z 0.5 exactly", 0, 1, {0, 0, 50}, 0, true, {0, 0, 0.5}, 0},
        {"z 0.51", 0, 1, {0, 0, 51}, 0, true, {0, 0, 0.51}, 1},
        {"z -0.51", 0, 1, {0, 0, -51}, 0, true, {0, 0, -0.51}, -1},
        {"unit 1 error 256", 0, 1, {10, 10, 10}, 256, false, {0, 0, 0}, 0},
        {"limits clamp", 0, 0, {150, -250, 0}, 0, true, {1.0, -1.0, 0}, 0},
        {"option lever 1", 1, 3, {-20, 30, 90}, 0, true, {-0.2, 0.3, 0.9}, 1},
        {"option 2 error", 2, 0, {5, 5, 5}, 1, false, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        setAxes(c.kind, c.unit, c.percent);
        const std::int32_t errorItems[] = {DBI_CONNECTED_LEVER_ERROR, DBI_OPT_1_CONNECTED_LEVER_ERROR,
                                           DBI_OPT_2_CONNECTED_LEVER_ERROR};
        db.setLong(DataBaseIdent::own(errorItems[c.kind]), c.errors);
        LeverData lever(c.kind, c.unit);
        EXPECT_EQ(c.valid, lever.read()) << c.what;
        EXPECT_EQ(c.valid, lever.isValid()) << c.what;
        // A tolerance is needed, as 0.01 has no exact binary form.
        EXPECT_NEAR(c.expected.x, lever.getX(), 1e-6) << c.what;
        EXPECT_NEAR(c.expected.y, lever.getY(), 1e-6) << c.what;
        EXPECT_NEAR(c.expected.z, lever.getZ(), 1e-6) << c.what;
        EXPECT_EQ(c.direction, lever.zDirection()) << c.what;
        // A failed read zeroes the axes, so an invalid lever counts as neutral whatever the items
        // hold.
        EXPECT_EQ(!c.valid || (c.expected.x == 0 && c.expected.y == 0 && c.expected.z == 0), lever.isNeutral())
            << c.what;
        // Cases share the error items, so a byte left set would fail a later one.
        db.setLong(DataBaseIdent::own(errorItems[c.kind]), 0);
    }
}

TEST_F(LeverDataTest, AUnitOutsideZeroToThreeIsReportedAndClamped)
{
    // Units 3 and 0 get opposite signs, so the sign of x shows which unit a clamped lever really
    // reads.
    setAxes(0, 3, {40, 0, 0});
    setAxes(0, 0, {-40, 0, 0});
    FailedChecks checks;
    LeverData high(0, 5);
    LeverData low(0, -1);
    // The reports come in the order of construction: the upper bound first, then the lower.
    EXPECT_EQ((std::vector<std::string>{"LeverData@38", "LeverData@32"}), checks.texts());
    EXPECT_EQ(3, high.getUnit());
    EXPECT_EQ(0, low.getUnit());
    EXPECT_TRUE(high.read());
    EXPECT_NEAR(0.4, high.getX(), 1e-6);
    EXPECT_TRUE(low.read());
    EXPECT_NEAR(-0.4, low.getX(), 1e-6);
    // The byte of unit 3 is the one that counts for the clamped lever.
    db.setLong(DataBaseIdent::own(DBI_CONNECTED_LEVER_ERROR), 0x01000000);
    // Shifted by 24 the word gives 1 for unit 3; the lowest byte, that of unit 0, is still 0.
    EXPECT_FALSE(high.read());
    EXPECT_TRUE(low.read());
}

// Kind 3 lies past the item table, so the lever keeps its empty idents, each axis read counts as
// failed, and the axes end at zero.
TEST_F(LeverDataTest, AKindWithoutItemsNeverReadsValid)
{
    LeverData lever(3, 0);
    EXPECT_FALSE(lever.read());
    EXPECT_TRUE(lever.isNeutral());
}

TEST_F(LeverDataTest, APairReadsBothLeversAlways)
{
    setAxes(0, 0, {20, 0, 0});
    setAxes(0, 1, {0, 60, 0});
    // Fills the byte of unit 0 only, so the first lever fails and the second does not.
    db.setLong(DataBaseIdent::own(DBI_CONNECTED_LEVER_ERROR), 0xFF);
    LeverPair pair(0, 0, 1);
    EXPECT_FALSE(pair.read());
    EXPECT_FALSE(pair.first().isValid());
    // Valid only if the second lever was read although the first had already failed.
    EXPECT_TRUE(pair.second().isValid());
    EXPECT_NEAR(0.6, pair.second().getY(), 1e-6);
    db.setLong(DataBaseIdent::own(DBI_CONNECTED_LEVER_ERROR), 0);
    EXPECT_TRUE(pair.read());
    EXPECT_NEAR(0.2, pair.first().getX(), 1e-6);
}

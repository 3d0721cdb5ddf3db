// The stinger force calculator over the machine's items on a real sync
// context: every database order of the context's process goes to it, so
// its write-backs come back as further orders.
#include "KMQuorSystem/DbItemCalculator.h"

#include <gtest/gtest.h>

#include "KMInterface/KMItemIds.h"
#include "MiscTest/DbParamOrderForwarder.h"
#include "MiscTest/MachineCycleRig.h"
#include "RBInterface/RigDataPointIds.h"

namespace {

// DBI_DB_LOADING_PARAMETERS of the base items.
constexpr std::int32_t kCalcTestLoading = -88;

using CalculatorOrders = misctest::DbParamOrderForwarder<DbItemCalculator>;

// Gives each test a fresh calculator wired to the order stream. The setters write one item and run
// the cycles, so a test can check the settled result straight after the call.
class DbItemCalculatorTest : public ::testing::Test {
protected:
    DbItemCalculatorTest()
    {
        // The starting values, written before the calculator subscribes.
        const std::int32_t forces[] = {DBI_ACTIVE_BASE_STINGER_FORCE_KN,         DBI_ACTIVE_BASE_STINGER_MIN_FORCE_KN,
                                       DBI_ACTIVE_TOP_STINGER_FORCE_KN,          DBI_ACTIVE_TOP_STINGER_MIN_FORCE_KN,
                                       DBI_TOP_STINGER_ROCK_CONTACT_OK_FORCE_KN, DBI_TOP_STINGER_ROCK_CONTACT_LOST_FORCE_KN,
                                       DBI_ACTIVE_STINGER_FORCE_KN};
        kmtest::presetEach(forces, 0.0);
        // The maxima of 200 leave room for the forces the tests use. Top and base get different
        // percentages, 50 and 30 against 60 and 40, so a result shows which stinger it came from.
        // Loading starts as true, which holds back the copy of the active force.
        kmtest::presetItems({{DBI_ACTIVE_BASE_STINGER_MAX_FORCE_KN, 200.0},
                             {DBI_ACTIVE_TOP_STINGER_MAX_FORCE_KN, 200.0},
                             {DBI_TOP_STINGER_ACTIVE_PRESSURE_LOW_WARN_PROCENT, 50},
                             {DBI_TOP_STINGER_ACTIVE_PRESSURE_LOW_ABORT_PROCENT, 30},
                             {DBI_BASE_STINGER_ACTIVE_PRESSURE_LOW_WARN_PROCENT, 60},
                             {DBI_BASE_STINGER_ACTIVE_PRESSURE_LOW_ABORT_PROCENT, 40},
                             {DBI_DRILL_DIRECTION_TYPE, 0},
                             {kCalcTestLoading, true}});
        calculator = rig.make<DbItemCalculator>([] { return new DbItemCalculator(); });
        // The forwarder needs the finished calculator, and both exist before init() runs on the
        // context, so the first orders already find their receiver.
        rig.make<CalculatorOrders>([this] { return new CalculatorOrders(rig.mails(), *calculator); });
        rig.onContext([this] { calculator->init(rig.ident()); });
    }
    // The write, then the cycles that carry the orders and their write-backs.
    void setFloat(std::int32_t id, double value)
    {
        rig.setFloat(id, value);
        rig.cycle(4);
    }
    void setLong(std::int32_t id, std::int32_t value)
    {
        rig.setLong(id, value);
        rig.cycle(4);
    }
    void setBool(std::int32_t id, bool value)
    {
        rig.setBool(id, value);
        rig.cycle(4);
    }
    // Works out the expected pressure independently of the calculator. The area factor is 122.7 *
    // 0.0001 = 0.01227, so 100 kN gives 100 / 0.01227 / 100, about 81.5 bar.
    double bar(double kn) const { return kn / (122.7 * 0.0001) / 100.0; }

    DataBaseAccess& db = kmtest::machineDatabase();
    kmtest::MachineCycleRig rig;
    DbItemCalculator* calculator = nullptr;
};

TEST_F(DbItemCalculatorTest, AForceOf100KnIsAbout81AndAHalfBar)
{
    // The conversion needs neither init() nor any database item, so a plain temporary object is
    // enough.
    EXPECT_NEAR(81.5, DbItemCalculator().toPressure(100.0), 0.05);
}

TEST_F(DbItemCalculatorTest, AMaximumBelowTheMinimumPullsTheMinimumAndTheForceBelowIt)
{
    // These two writes run no cycles of their own. The cycles come with the maximum below, so the
    // orders for all three values are carried together.
    db.setFloat(kmtest::machineItem(DBI_ACTIVE_BASE_STINGER_MIN_FORCE_KN), 100.0);
    db.setFloat(kmtest::machineItem(DBI_ACTIVE_BASE_STINGER_FORCE_KN), 70.0);
    setFloat(DBI_ACTIVE_BASE_STINGER_MAX_FORCE_KN, 50.0);
    // The minimum ends 1 kN under the new maximum, 50 - 1 = 49, while the force is limited to the
    // maximum itself, from 70 to 50.
    EXPECT_FLOAT_EQ(49.0F, rig.getFloat(DBI_ACTIVE_BASE_STINGER_MIN_FORCE_KN));
    EXPECT_FLOAT_EQ(50.0F, rig.getFloat(DBI_ACTIVE_BASE_STINGER_FORCE_KN));
    EXPECT_NEAR(bar(50.0), rig.getFloat(DBI_ACTIVE_BASE_STINGER_PRESSURE), 1e-3);
    // The limits follow the reduced force, not the 70 kN written first: 60 % of 50 is 30 and 40 %
    // of 50 is 20.
    EXPECT_FLOAT_EQ(30.0F, rig.getFloat(DBI_BASE_STINGER_ACTIVE_PRESSURE_LOW_WARN_KN));
    EXPECT_FLOAT_EQ(20.0F, rig.getFloat(DBI_BASE_STINGER_ACTIVE_PRESSURE_LOW_ABORT_KN));
}

TEST_F(DbItemCalculatorTest, TheWarningPercentStaysAboveTheAbortPercent)
{
    // With a force of 100 kN, each percentage equals its limit in kN, which makes the expected
    // values below easy to read.
    setFloat(DBI_ACTIVE_TOP_STINGER_FORCE_KN, 100.0);
    // Equal to the abort percentage of 30, so it is not accepted as it stands and becomes 30 + 1 =
    // 31.
    setLong(DBI_TOP_STINGER_ACTIVE_PRESSURE_LOW_WARN_PROCENT, 30);
    EXPECT_EQ(31, rig.getLong(DBI_TOP_STINGER_ACTIVE_PRESSURE_LOW_WARN_PROCENT));
    EXPECT_FLOAT_EQ(31.0F, rig.getFloat(DBI_TOP_STINGER_ACTIVE_PRESSURE_LOW_WARN_KN));
    // Drill direction type 0 makes the top stinger the active one, so the corrected percentage
    // must also appear in the shared item.
    EXPECT_EQ(31, rig.getLong(DBI_STINGER_PRESSURE_LOW_WARN_PROCENT));
    // Now the abort side is written equal to the warning's 31. The value just written gives way,
    // so abort drops to 30 and the warning stays.
    setLong(DBI_TOP_STINGER_ACTIVE_PRESSURE_LOW_ABORT_PROCENT, 31);
    EXPECT_EQ(30, rig.getLong(DBI_TOP_STINGER_ACTIVE_PRESSURE_LOW_ABORT_PROCENT));
    EXPECT_FLOAT_EQ(30.0F, rig.getFloat(DBI_TOP_STINGER_ACTIVE_PRESSURE_LOW_ABORT_KN));
}

TEST_F(DbItemCalculatorTest, TheContactForceStaysAboveTheLostForce)
{
    // Raised to 60 first, so that the lost force of 20 written next is already below it and needs
    // no correction.
    setFloat(DBI_TOP_STINGER_ROCK_CONTACT_OK_FORCE_KN, 60.0);
    EXPECT_NEAR(bar(60.0), rig.getFloat(DBI_TOP_STINGER_ROCK_CONTACT_OK_PRESSURE), 1e-3);
    setFloat(DBI_TOP_STINGER_ROCK_CONTACT_LOST_FORCE_KN, 20.0);
    EXPECT_NEAR(bar(20.0), rig.getFloat(DBI_TOP_STINGER_ROCK_CONTACT_LOST_PRESSURE), 1e-3);
    // Equal to the lost force, so it is lifted to 20 + 1 = 21, and the pressure must be derived
    // from the corrected force.
    setFloat(DBI_TOP_STINGER_ROCK_CONTACT_OK_FORCE_KN, 20.0);
    EXPECT_FLOAT_EQ(21.0F, rig.getFloat(DBI_TOP_STINGER_ROCK_CONTACT_OK_FORCE_KN));
    EXPECT_NEAR(bar(21.0), rig.getFloat(DBI_TOP_STINGER_ROCK_CONTACT_OK_PRESSURE), 1e-3);
}

TEST_F(DbItemCalculatorTest, TheDrillDirectionChoosesTheActiveStinger)
{
    // Different forces for top and base make the chosen stinger visible in the active force.
    setFloat(DBI_ACTIVE_TOP_STINGER_FORCE_KN, 100.0);
    setFloat(DBI_ACTIVE_BASE_STINGER_FORCE_KN, 80.0);
    struct Case {
        std::int32_t type;
        bool upwards;
        bool downreaming;
        std::int32_t feed;
        float force;
        std::int32_t warn;
        std::int32_t abort;
    };
    // Type 1 selects the base stinger; types 2 and 0 both select the top one and differ in the
    // upwards flag and the feed direction. The preset type is 0, so starting with 1 and ending
    // with 0 makes each write a real change.
    const Case cases[] = {{1, false, true, 0, 80.0F, 60, 40}, {2, true, false, 1, 100.0F, 50, 30},
                          {0, false, false, 0, 100.0F, 50, 30}};
    for (const Case& c : cases) {
        setLong(DBI_DRILL_DIRECTION_TYPE, c.type);
        // The streamed type names the failing case, since all cases share these lines.
        EXPECT_EQ(c.upwards, rig.getBool(DBI_KM_DRILL_DIRECTION_UPWARDS)) << c.type;
        EXPECT_EQ(c.downreaming, rig.getBool(DBI_DOWNREAMING_ACTIVE)) << c.type;
        EXPECT_EQ(c.feed, rig.getLong(DBI_SW_FEED_DIRECTION)) << c.type;
        EXPECT_FLOAT_EQ(c.force, rig.getFloat(DBI_ACTIVE_STINGER_FORCE_KN)) << c.type;
        EXPECT_NEAR(bar(c.force), rig.getFloat(DBI_ACTIVE_STINGER_PRESSURE_BAR), 1e-3) << c.type;
        EXPECT_EQ(c.warn, rig.getLong(DBI_STINGER_PRESSURE_LOW_WARN_PROCENT)) << c.type;
        EXPECT_EQ(c.abort, rig.getLong(DBI_STINGER_PRESSURE_LOW_ABORT_PROCENT)) << c.type;
    }
}

TEST_F(DbItemCalculatorTest, TheActiveForceReachesTheActiveStingerOnlyOnceTheParametersAreLoaded)
{
    setFloat(DBI_ACTIVE_TOP_STINGER_FORCE_KN, 100.0);
    setFloat(DBI_ACTIVE_STINGER_FORCE_KN, 120.0);
    // Loading is still true from the fixture, so the 120 stays in the active item and the top
    // stinger keeps its 100.
    EXPECT_FLOAT_EQ(100.0F, rig.getFloat(DBI_ACTIVE_TOP_STINGER_FORCE_KN));
    // The end of loading alone must pass on the waiting 120; the force is not written again.
    setBool(kCalcTestLoading, false);
    EXPECT_FLOAT_EQ(120.0F, rig.getFloat(DBI_ACTIVE_TOP_STINGER_FORCE_KN));
    EXPECT_NEAR(bar(120.0), rig.getFloat(DBI_ACTIVE_STINGER_PRESSURE_BAR), 1e-3);
    setFloat(DBI_ACTIVE_STINGER_FORCE_KN, 90.0);
    // After loading, a new active force goes through directly.
    EXPECT_FLOAT_EQ(90.0F, rig.getFloat(DBI_ACTIVE_TOP_STINGER_FORCE_KN));
    // The base stinger is not the active one for type 0, so it must keep its preset 0.
    EXPECT_FLOAT_EQ(0.0F, rig.getFloat(DBI_ACTIVE_BASE_STINGER_FORCE_KN));
}

TEST_F(DbItemCalculatorTest, TheEncoderFactorIsSetBackWhateverIsWritten)
{
    // The written 2.5 must not survive: the calculator answers the order by writing its own
    // constant back.
    setFloat(DBI_ABS_SWING_YOKE_ANGLE_ENC_FACTOR, 2.5);
    EXPECT_FLOAT_EQ(0.001440829918032787F, rig.getFloat(DBI_ABS_SWING_YOKE_ANGLE_ENC_FACTOR));
}

} // namespace

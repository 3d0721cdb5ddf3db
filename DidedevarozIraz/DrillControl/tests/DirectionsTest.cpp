// The drill direction, the fast-traverse currents and the rotation switch
// supervision.
#include "DrillControl/DrillDirection.h"
#include "DrillControl/FastTraverseCurrent.h"
#include "DrillControl/RotationDirection.h"

#include <gtest/gtest.h>

#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/RecordingEventReport.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace rb::drillControl;
using Report = rb::test::RecordingEventReport;

// The machine's upwards-drilling item is not a rig interface item.
constexpr std::int32_t kDirectionsUpwardsItem = 20001;

} // namespace

// One DrillDirection lives through the whole table, so each row also checks that it follows later
// changes of its points and not just the values it was built with.
TEST(DrillDirectionTest, DirectionTable)
{
    struct Case {
        bool downreaming;
        bool upwards;
        std::int32_t reaming;
        bool downwards;
        bool upwardsStrict;
        bool increasing;
        std::size_t asserts;
    };
    // Downreaming wins over the other two inputs: the first row is downwards although upwards and
    // reaming are both set. Otherwise reaming 0 takes the upwards flag as it is, and reaming 1
    // with a downwards machine counts as strictly upwards with a hole that does not grow. Reaming
    // 7 is outside the known values, so every query answers false and reports a failed check.
    const Case cases[] = {
        {true, true, 1, true, false, true, 0},   {false, true, 0, false, true, true, 0},
        {false, false, 0, true, false, true, 0}, {false, false, 1, false, true, false, 0},
        {false, false, 7, false, false, false, 4},
    };
    rb::test::InMemoryDatapointServer server;
    FailedChecks checks;
    // Set without a notification, so the expectation below can hold only if the constructor reads
    // the point itself. With reaming still at 0 the answer would be true.
    server.longPoint(DBI_DRI_REAMING_ON).setWithoutNotify(1);
    DrillDirection direction(server.longPoint(DBI_DRI_REAMING_ON), server.boolPoint(kDirectionsUpwardsItem),
                             server.boolPoint(DBI_DOWNREAMING_ACTIVE));
    EXPECT_FALSE(direction.isDrillingDownwards()) << "values present at construction count";
    for (const Case& c : cases) {
        server.boolPoint(DBI_DOWNREAMING_ACTIVE).set(c.downreaming);
        server.boolPoint(kDirectionsUpwardsItem).set(c.upwards);
        server.longPoint(DBI_DRI_REAMING_ON).set(c.reaming);
        // Drops whatever the three changes above may have raised, so the count below covers the
        // four queries of this row alone.
        checks.clear();
        EXPECT_EQ(c.downwards, direction.isDrillingDownwards()) << c.downreaming << c.upwards << c.reaming;
        EXPECT_EQ(c.upwardsStrict, direction.isDrillingUpwardsStrict()) << c.downreaming << c.upwards << c.reaming;
        EXPECT_EQ(c.increasing, direction.isHoleLengthIncreasing()) << c.downreaming << c.upwards << c.reaming;
        // Shares the expected value of the hole length, and is the fourth query behind the count
        // of 4 in the fault row.
        EXPECT_EQ(c.increasing, direction.isDrillStringGrowing());
        EXPECT_EQ(c.asserts, checks.count()) << "each query of a reaming fault reports";
    }
}

// Advancing and backing are relative to the drill direction, not to the feed alone. The reaming
// and downreaming points are left untouched, so just the upwards flag and the feed vary.
TEST(DrillDirectionTest, FeedAdvancingAndBacking)
{
    struct Case {
        bool upwards;
        int feed;
        bool moving;
        bool advancing;
        bool backing;
    };
    // Feed 0 is standing still, 1 and 2 are the two ways of moving. Feed 1 advances when drilling
    // downwards and backs when drilling upwards; feed 2 is the mirror image. A moving feed is
    // exactly one of advancing or backing, a standing one neither.
    const Case cases[] = {{false, 0, false, false, false}, {false, 1, true, true, false},
                          {false, 2, true, false, true},  {true, 1, true, false, true},
                          {true, 2, true, true, false},   {true, 0, false, false, false}};
    rb::test::InMemoryDatapointServer server;
    DrillDirection direction(server.longPoint(DBI_DRI_REAMING_ON), server.boolPoint(kDirectionsUpwardsItem),
                             server.boolPoint(DBI_DOWNREAMING_ACTIVE));
    for (const Case& c : cases) {
        server.boolPoint(kDirectionsUpwardsItem).set(c.upwards);
        direction.setFeedDirection(c.feed);
        EXPECT_EQ(c.moving, direction.isFeedMoving()) << c.upwards << c.feed;
        EXPECT_EQ(c.advancing, direction.isFeedAdvancing()) << c.upwards << c.feed;
        EXPECT_EQ(c.backing, direction.isFeedBacking()) << c.upwards << c.feed;
        // These two depend on the upwards flag and must not change with the feed, not even at feed
        // 0.
        EXPECT_EQ(!c.upwards, direction.isNotUpwards());
        EXPECT_EQ(c.upwards, direction.isNotDownwards());
    }
}

TEST(FastTraverseCurrentTest, LimitsFollowTheirItems)
{
    // Each pass gets its own server, so the request for the upwards item checked at the end cannot
    // be left over from the other pass.
    for (bool ownUpwards : {false, true}) {
        rb::test::InMemoryDatapointServer server;
        // Unlike the drill direction, the currents start at 0 and wait for a notification, even
        // when the point already holds a value.
        server.longPoint(DBI_DRI_TRAVERSE_FLOW_MIN_CURRENT).setWithoutNotify(300);
        FastTraverseCurrent currents(ownUpwards, server);
        EXPECT_EQ(0, currents.getMinCurrent(true)) << "nothing is read at construction";
        // The same 300 again, this time with a notification. It has to arrive although the value
        // is unchanged, or the minimum would stay at 0.
        server.longPoint(DBI_DRI_TRAVERSE_FLOW_MIN_CURRENT).set(300);
        server.longPoint(DBI_DRI_TRAVERSE_FLOW_MAX_CURRENT).set(600);
        server.longPoint(DBI_DRI_TRAVERSE_FLOW_MAX_CURRENT_UPWARDS).set(900);
        // There is a single minimum for both directions, so both arguments and both named getters
        // give 300. For the maximum the argument matters: true selects downwards, false upwards.
        EXPECT_EQ(300, currents.getMinCurrent(false));
        EXPECT_EQ(300, currents.getMinCurrentUpwards());
        EXPECT_EQ(300, currents.getMinCurrentDownwards());
        EXPECT_EQ(600, currents.getMaxCurrent(true));
        EXPECT_EQ(600, currents.getMaxCurrentDownwards());
        // Without an own upwards limit the common 600 applies upwards too, and the 900 set above
        // must have no effect.
        EXPECT_EQ(ownUpwards ? 900 : 600, currents.getMaxCurrent(false));
        EXPECT_EQ(ownUpwards ? 900 : 600, currents.getMaxCurrentUpwards());
        // The test itself touches this item through longPoint in both passes; that must not count
        // as a request, or the pass without the own limit would fail.
        EXPECT_EQ(ownUpwards, server.wasRequested(DBI_DRI_TRAVERSE_FLOW_MAX_CURRENT_UPWARDS));
    }
}

namespace {

// The rotation switch item is kept in the parameter memory, which the test
// database does not write; a long item of the working memory stands in.
constexpr std::int32_t kSwitchItem = DBI_CURRENT_GEAR;

class RotationDirectionTest : public ::testing::Test {
protected:
    // The database is reached through a shared access, so values written by one test could meet
    // the next. Starting each test with a stopped motor, a cleared input and switch 0 makes the
    // tests independent of their order.
    RotationDirectionTest() : db(rb::test::DrillTestDatabase::access())
    {
        set(DBI_ROTATION_MOTOR_RUNNING, false);
        db.setBool(own(DBI_INP_V_BOXHOLE_ROTATION), false);
        db.setLong(own(kSwitchItem), 0);
    }
    static DataBaseIdent own(std::int32_t id) { return DataBaseIdent::own(id); }
    void set(std::int32_t id, bool value) { db.setBool(own(id), value); }
    // The operator moves the switch: the item changes and the supervision
    // hears of it.
    void moveSwitch(RotationDirection& rotation, std::int32_t value)
    {
        db.setLong(own(kSwitchItem), value);
        rotation.onRotationSwitchChanged(value);
    }
    // Reads the item back from the database, which shows whether the supervision has overwritten a
    // refused switch position.
    std::int32_t switchItem()
    {
        bool ok = false;
        return db.getLong(own(kSwitchItem), ok);
    }

    DataBaseAccess& db;
    // Handed to RotationDirection by pointer. The rotation objects are locals of the test bodies,
    // so they are gone before this member is destroyed.
    Report report;
};

} // namespace

TEST_F(RotationDirectionTest, ARunningMotorKeepsTheAcceptedSwitch)
{
    RotationDirection rotation(&report, DBI_ROTATION_MOTOR_RUNNING, kSwitchItem, DBI_INP_V_BOXHOLE_ROTATION,
                               EV_ROTATION_ACTIVE, EV_ROTA_DIR_DIFFERS);
    set(DBI_ROTATION_MOTOR_RUNNING, true);
    // The accepted position is 0, so moving to 1 with the motor running is refused: the item goes
    // back to 0 and one event is reported.
    moveSwitch(rotation, 1);
    EXPECT_EQ(0, switchItem());
    // The write-back's own notification changes nothing.
    rotation.onRotationSwitchChanged(0);
    // Exactly one event: a notification carrying the already accepted 0 is no change and must not
    // report again, although the motor still runs.
    EXPECT_EQ(std::vector<Report::Report>{Report::eventReport(EV_ROTATION_ACTIVE)}, report.reports());
    EXPECT_EQ(0, rotation.getAcceptedSwitch());

    set(DBI_ROTATION_MOTOR_RUNNING, false);
    set(DBI_INP_V_BOXHOLE_ROTATION, true);
    // The same move now passes, because the motor stands and the box hole input agrees with switch
    // 1.
    moveSwitch(rotation, 1);
    EXPECT_EQ(1, rotation.getAcceptedSwitch());
    EXPECT_TRUE(rotation.isRotationInverted());
    rotation.setRotationDirection(1);
    EXPECT_EQ(1, rotation.getRotationDirection());
}

TEST_F(RotationDirectionTest, ASwitchAgainstTheBoxHoleInputIsRefused)
{
    RotationDirection rotation(&report, DBI_ROTATION_MOTOR_RUNNING, kSwitchItem, DBI_INP_V_BOXHOLE_ROTATION,
                               EV_ROTATION_ACTIVE, EV_ROTA_DIR_DIFFERS);
    EXPECT_EQ(2, rotation.getRotationDirection());
    // The item is changed without telling the supervision. The direction order that follows must
    // still notice that switch 1 contradicts the cleared input, and leaves the direction at its
    // initial 2.
    db.setLong(own(kSwitchItem), 1);
    rotation.setRotationDirection(1);
    EXPECT_EQ(2, rotation.getRotationDirection());
    rotation.onRotationSwitchChanged(1);
    EXPECT_EQ(0, switchItem());
    EXPECT_EQ(0, rotation.getAcceptedSwitch());
    // Two refusals, two events: one for the direction order, one for the switch change.
    EXPECT_EQ((std::vector<Report::Report>{Report::eventReport(EV_ROTA_DIR_DIFFERS),
                                           Report::eventReport(EV_ROTA_DIR_DIFFERS)}),
              report.reports());
    EXPECT_FALSE(rotation.isRotationInverted());
}

TEST_F(RotationDirectionTest, WithoutABoxHoleInputEveryStoppedChangeIsAccepted)
{
    // Item id 0 means there is no box hole input, so nothing can contradict the switch.
    RotationDirection rotation(&report, DBI_ROTATION_MOTOR_RUNNING, kSwitchItem, 0, EV_ROTATION_ACTIVE,
                               EV_ROTA_DIR_DIFFERS);
    // Each value differs from the one accepted before it (0, then 1, 2, 0), so every step is a
    // real change. Of the three positions only 1 inverts the rotation.
    for (std::int32_t value : {1, 2, 0, 1}) {
        moveSwitch(rotation, value);
        EXPECT_EQ(value, rotation.getAcceptedSwitch());
        EXPECT_EQ(value == 1, rotation.isRotationInverted());
    }
    EXPECT_TRUE(report.reports().empty());
    EXPECT_THROW(RotationDirection(nullptr, 1, 2, 0, 3, 4), zel::assert::AssertNotNullFailure);
}

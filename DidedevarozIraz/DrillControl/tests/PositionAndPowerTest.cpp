// The drill position limits and their store triggers, the torque step and
// the power management's current limit warning.
#include "DrillControl/PositionKalderMachine.h"
#include "DrillControl/PowerManagement.h"

#include <gtest/gtest.h>

#include "DrillControlTest/DrillFakes.h"
#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/RecordingEventReport.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "RigCommonTest/ItemOrders.h"
#include "RigCommonTest/OutputCapture.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

using namespace rb::drillControl;

using rigc::test::boolOrder;
using rigc::test::floatOrder;
using rigc::test::longOrder;

// Sends item orders to the position machine and the power management through onDbChange() and
// checks their answers. Limits reach the position machine by order, so a value written to the
// database alone changes none of them; in the other direction, stored positions, cleared triggers
// and the used percentage are written to the database and read back from there. Both fixtures
// share one test database, so they write known values to the items they check. Crosshead,
// direction and wrench are fakes whose fields a test sets directly.
class FakeWrench : public IWrench {
public:
    bool isWrenchEngaged() override { return engaged; }
    bool engaged = false;
};

// The limits the triggers write are kept in the parameter memory, which
// the test database does not write: float items of the working memory
// stand in for them (and for the triggers, bool ones).
PositionItems positionTestItems()
{
    PositionItems items{};
    items.swLimitDown = DBI_PEN_RATE_MPERHOUR;
    items.swLimitUp = DBI_PEN_RATE_MPERHOUR_LONGTERM;
    // The tests use this id and the other bare numbers below only to match orders; none of them is
    // read from or written to the database here, but they have to differ from each other.
    items.minCrossheadPosTransport = 40001;
    items.realDerrickTiltAngle = 40002;
    items.minTiltAngleDrilling = 40003;
    items.drillDirectionUpwards = 40004;
    items.upperStopPos = DBI_UPPER_STOP_POS;
    items.lowerStopPos = 40005;
    items.upperBreakDistance = DBI_UPPER_BREAK_DISTANCE;
    items.lowerBreakDistance = DBI_LOWER_BREAK_DISTANCE;
    items.autoStopLimitUpwards = DBI_PEN_RATE_MMPERREV;
    items.autoStopLimitDownwards = DBI_PEN_RATE_MMPERREV_LONGTERM;
    items.storeAsAutoStopPos = DBI_STORE_CURRENT_AS_AUTO_STOP_POS;
    items.storeAsSwLimitDown = DBI_GUI_THRUST_ON;
    items.storeAsSwLimitUp = DBI_OUT_R_TRAVERSE_LOAD;
    return items;
}

// The position machine is the last member because it is built from the items and from pointers to
// the three fakes, which have to exist before it and outlive it.
class PositionTest : public ::testing::Test {
protected:
    PositionTest()
        : db(rb::test::DrillTestDatabase::access()),
          items(positionTestItems()),
          position(items, DBI_DRI_REAMING_ON, DBI_DOWNREAMING_ACTIVE, &crosshead, &direction, &wrench)
    {
        // -1.0 is a position no test stores, so finding it again later shows that nothing was
        // written.
        for (std::int32_t id : {items.swLimitDown, items.swLimitUp, items.autoStopLimitUpwards,
                                items.autoStopLimitDownwards}) {
            db.setFloat(own(id), -1.0);
        }
    }
    static DataBaseIdent own(std::int32_t id) { return DataBaseIdent::own(id); }
    float floatItem(std::int32_t id)
    {
        bool ok = false;
        return db.getFloat(own(id), ok);
    }
    // The trigger is set and its order arrives.
    void trigger(std::int32_t id)
    {
        // The item has to be true before the order arrives; otherwise finding it false afterwards
        // would not show that the machine has reset it.
        db.setBool(own(id), true);
        position.onDbChange(boolOrder(id, true));
    }
    bool boolItem(std::int32_t id)
    {
        bool ok = false;
        return db.getBool(own(id), ok);
    }

    DataBaseAccess& db;
    PositionItems items;
    drilltest::FakeCrosshead crosshead;
    drilltest::FakeDirection direction;
    FakeWrench wrench;
    PositionKalderMachine position;
};

} // namespace

TEST_F(PositionTest, EveryLimitIsZeroUntilItsItemChanges)
{
    crosshead.position = 0.0;
    // With both stops at 0, position 0 is at the upper and at the lower one, since a position
    // equal to a limit counts as reached. The database holds -1.0 for the lower software limit, so
    // the machine cannot have taken it from there.
    EXPECT_TRUE(position.isAtUpperStop());
    EXPECT_TRUE(position.isAtLowerStop());
    EXPECT_TRUE(position.isAtLowerSwLimit());
    crosshead.position = 1.0;
    EXPECT_FALSE(position.isAtLowerSwLimit());
    EXPECT_FALSE(position.isAtLowerStop());
}

TEST_F(PositionTest, LimitQueriesAtTheirBoundaries)
{
    position.onDbChange(floatOrder(items.upperStopPos, 2000.0F));
    position.onDbChange(floatOrder(items.lowerStopPos, 100.0F));
    position.onDbChange(floatOrder(items.upperBreakDistance, 200.0F));
    position.onDbChange(floatOrder(items.lowerBreakDistance, 150.0F));
    position.onDbChange(floatOrder(items.swLimitUp, 1900.0F));
    position.onDbChange(floatOrder(items.swLimitDown, 300.0F));
    struct Case {
        double mm;
        bool upperStop, lowerStop, upperZone, lowerZone, lowerSw;
    };
    // The brake zones are measured from the stops and include their edge: the upper one starts at
    // 2000 - 200 = 1800, the lower one ends at 100 + 150 = 250. Both stops and the lower software
    // limit include their own value as well.
    const Case cases[] = {
        {2000.0, true, false, true, false, false}, {1999.9, false, false, true, false, false},
        {1800.0, false, false, true, false, false}, {1799.9, false, false, false, false, false},
        {250.0, false, false, false, true, true},   {250.1, false, false, false, false, true},
        {300.0, false, false, false, false, true},  {300.1, false, false, false, false, false},
        {100.0, false, true, false, true, true},
    };
    for (const Case& c : cases) {
        crosshead.position = c.mm;
        EXPECT_EQ(c.upperStop, position.isAtUpperStop()) << c.mm;
        EXPECT_EQ(c.lowerStop, position.isAtLowerStop()) << c.mm;
        EXPECT_EQ(c.upperZone, position.isInUpperBrakeZone()) << c.mm;
        EXPECT_EQ(c.lowerZone, position.isInLowerBrakeZone()) << c.mm;
        EXPECT_EQ(c.lowerSw, position.isAtLowerSwLimit()) << c.mm;
    }

    crosshead.position = 1900.0;
    EXPECT_FALSE(position.isAtUpperSwLimit()) << "only while drilling upwards";
    // The software limit takes the drill direction from this order; the direction fake is not
    // touched in this test.
    position.onDbChange(boolOrder(items.drillDirectionUpwards, true));
    EXPECT_TRUE(position.isAtUpperSwLimit());
    EXPECT_FALSE(position.isAtLowerSwLimit());
    wrench.engaged = true;
    EXPECT_FALSE(position.isAtUpperSwLimit()) << "not while the wrench holds the string";
}

TEST_F(PositionTest, AutoStopLimitByDirectionFeedAndSensor)
{
    position.onDbChange(floatOrder(items.autoStopLimitUpwards, 1700.0F));
    position.onDbChange(floatOrder(items.autoStopLimitDownwards, 400.0F));
    struct Case {
        bool upwards;
        int feed;
        bool ok;
        double mm;
        bool atLimit;
    };
    // Reached at 1700 or above when drilling upwards and at 400 or below when drilling downwards,
    // and only with feed 1 and a valid sensor. The two rows at 1800 are past the limit and fail on
    // feed or sensor alone.
    const Case cases[] = {{true, 1, true, 1700.0, true},  {true, 1, true, 1699.0, false}, {true, 2, true, 1800.0, false},
                          {true, 1, false, 1800.0, false}, {false, 1, true, 400.0, true},  {false, 1, true, 401.0, false}};
    for (const Case& c : cases) {
        // Unlike the upper software limit, the auto stop takes its direction from the direction
        // object and not from an order.
        direction.upwards = c.upwards;
        direction.feed = c.feed;
        crosshead.ok = c.ok;
        crosshead.position = c.mm;
        EXPECT_EQ(c.atLimit, position.isAtAutoStopLimit()) << c.upwards << c.feed << c.ok << c.mm;
    }
}

TEST_F(PositionTest, TriggersStoreThePositionAndReset)
{
    crosshead.position = 1523.4;
    direction.upwards = true;
    trigger(items.storeAsAutoStopPos);
    EXPECT_FLOAT_EQ(1523.4F, floatItem(items.autoStopLimitUpwards));
    // Only the limit of the current drill direction is stored; the other one keeps its marker.
    EXPECT_FLOAT_EQ(-1.0F, floatItem(items.autoStopLimitDownwards));
    EXPECT_FALSE(boolItem(items.storeAsAutoStopPos));
    // The stored value is returned as an order because the machine applies a limit only when it
    // arrives that way.
    position.onDbChange(floatOrder(items.autoStopLimitUpwards, floatItem(items.autoStopLimitUpwards)));
    direction.feed = 1;
    // 0.1 mm past the limit: 1523.4 has no exact float value, so at the limit itself rounding
    // could decide the answer.
    crosshead.position = 1523.5;
    EXPECT_TRUE(position.isAtAutoStopLimit()) << "cached as 1.5234 m";
    crosshead.position = 1523.0;
    EXPECT_FALSE(position.isAtAutoStopLimit());

    // The crosshead is now at 1523.0, which is the value both following triggers store.
    direction.upwards = false;
    trigger(items.storeAsAutoStopPos);
    EXPECT_FLOAT_EQ(1523.0F, floatItem(items.autoStopLimitDownwards));
    trigger(items.storeAsSwLimitDown);
    EXPECT_FLOAT_EQ(1523.0F, floatItem(items.swLimitDown));
    EXPECT_FALSE(boolItem(items.storeAsSwLimitDown));

    crosshead.ok = false;
    trigger(items.storeAsSwLimitUp);
    EXPECT_FLOAT_EQ(-1.0F, floatItem(items.swLimitUp)) << "nothing stored while the sensor is not ok";
    EXPECT_FALSE(boolItem(items.storeAsSwLimitUp)) << "the trigger is reset all the same";

    // Item and order differ here: the item is true, the order says false. It stays true, so a
    // false order does not even reset the trigger.
    db.setBool(own(items.storeAsSwLimitUp), true);
    crosshead.ok = true;
    position.onDbChange(boolOrder(items.storeAsSwLimitUp, false));
    EXPECT_FLOAT_EQ(-1.0F, floatItem(items.swLimitUp)) << "a false trigger does nothing";
    EXPECT_TRUE(boolItem(items.storeAsSwLimitUp));
    // The database outlives this test, so the trigger is cleared by hand.
    db.setBool(own(items.storeAsSwLimitUp), false);
}

TEST_F(PositionTest, TiltBelowTheDrillingAngleNearTheTransportPosition)
{
    rigc::test::OutputCapture output;
    position.onDbChange(floatOrder(items.minTiltAngleDrilling, -0.2F));
    // This limit arrives in metres while the crosshead reports millimetres: 0.5 stands for 500 mm,
    // so 400 is below it and 501 is not.
    position.onDbChange(floatOrder(items.minCrossheadPosTransport, 0.5F));
    position.onDbChange(floatOrder(items.realDerrickTiltAngle, -0.2F));
    crosshead.position = 400.0;
    EXPECT_FALSE(position.isTiltBelowDrillingAngle()) << "an equal angle is not below";
    // Angles are compared with their sign: -0.3 is below -0.2.
    position.onDbChange(floatOrder(items.realDerrickTiltAngle, -0.3F));
    EXPECT_TRUE(position.isTiltBelowDrillingAngle());
    crosshead.position = 501.0;
    EXPECT_FALSE(position.isTiltBelowDrillingAngle());
    std::size_t printed = 0;
    for (const auto& entry : output.entries()) {
        printed += entry.text.find("Tilt angle below min angle to drill") != std::string::npos ? 1 : 0;
    }
    // Three queries were made and one of them was true; only that one leaves the message.
    EXPECT_EQ(1u, printed);
    // The wrench must not be null; the constructor refuses it at once, not at the first query.
    EXPECT_THROW(PositionKalderMachine(items, 0, 0, &crosshead, &direction, nullptr),
                 zel::assert::AssertNotNullFailure);
}

TEST(TorqueParametersTest, TwoPercentOfTheMaximumTorqueInEveryGear)
{
    rb::test::InMemoryDatapointServer server;
    // Set before the parameters are built; 2 % of 50000 is 1000, and the gear has no influence on
    // it.
    server.floatPoint(DBI_DRI_ROTA_MAX_TORQUE).set(50000.0F);
    KMTorqueParameters torque(server.floatPoint(DBI_DRI_ROTA_MAX_TORQUE));
    for (int gear : {1, 2, 3}) {
        EXPECT_DOUBLE_EQ(1000.0, torque.getTorqueStep(gear));
    }
}

namespace {

// The report is declared before the power management, which gets a pointer to it. percentItem() is
// static because the constructor's initializer list calls it, and it names the same item for
// writing and for reading back.
class PowerManagementTest : public ::testing::Test {
protected:
    PowerManagementTest()
        : db(rb::test::DrillTestDatabase::access()),
          power(DataBaseIdent::own(DBI_INP_V_USED_CURRENT), &report,
                percentItem())
    {
        // Written after the power management is built, so a later 0 % has to come from an order
        // and cannot be a leftover.
        db.setFloat(percentItem(), 7.0);
    }
    // DBI_CURRENT_PERC_USED is kept in the parameter memory, which the test
    // database does not write: a float item of the working memory stands in.
    static DataBaseIdent percentItem()
    {
        return DataBaseIdent::own(DBI_PEN_RATE_MMPERREV);
    }
    float percent()
    {
        bool ok = false;
        return db.getFloat(percentItem(), ok);
    }
    using Report = rb::test::RecordingEventReport;

    DataBaseAccess& db;
    Report report;
    PowerManagement power;
};

} // namespace

TEST_F(PowerManagementTest, TheWarningRisesOnceAndFallsWithTheNextOrder)
{
    EXPECT_FALSE(power.isCurrentLimitReached()) << "nothing drawn against the start limit of 1";
    // The percentage is rewritten when the limit arrives, even with no current drawn: 0 of 200
    // replaces the 7.0.
    power.onDbChange(floatOrder(DBI_CURRENT_LIMIT, 200.0F));
    EXPECT_FLOAT_EQ(0.0F, percent());
    power.onDbChange(floatOrder(DBI_INP_V_USED_CURRENT, 200.0F));
    EXPECT_FLOAT_EQ(100.0F, percent());
    EXPECT_TRUE(power.isCurrentLimitReached()) << "equal to the limit";
    // Asked a second time so that the next check can show that a warning already raised is not
    // reported again.
    EXPECT_TRUE(power.isCurrentLimitReached());
    const std::vector<Report::Report> raised = {Report::stateReport(EV_POWER_MANAGEMENT_WARNING, true)};
    EXPECT_EQ(raised, report.reports());
    // This order changes neither current nor limit. At 200 of 200 the query counts the limit as
    // reached, yet the order withdraws the warning: equality is still within the limit there.
    power.onDbChange(longOrder(DBI_DRI_NUMBERS_OF_PIPES, 3));
    const std::vector<Report::Report> withdrawn = {Report::stateReport(EV_POWER_MANAGEMENT_WARNING, true),
                                                   Report::stateReport(EV_POWER_MANAGEMENT_WARNING, false)};
    EXPECT_EQ(withdrawn, report.reports()) << "any order withdraws it once within the limit";
    power.onDbChange(longOrder(DBI_VF_DRIVE_MOTOR_CURRENT, 300));
    // 300 of 200; the motor current is not added to the 200 received before, which would give 250
    // %.
    EXPECT_FLOAT_EQ(150.0F, percent());
    EXPECT_TRUE(power.isCurrentLimitReached());
    // 300 of 400 is within the limit, so this order withdraws the second warning, making four
    // reports: raised, withdrawn, raised, withdrawn.
    power.onDbChange(floatOrder(DBI_CURRENT_LIMIT, 400.0F));
    EXPECT_FLOAT_EQ(75.0F, percent());
    EXPECT_EQ(4u, report.reports().size());
    EXPECT_FALSE(report.reports().back().state);
}

TEST_F(PowerManagementTest, AZeroLimitWritesFullScaleOnlyWhileCurrentIsDrawn)
{
    power.onDbChange(floatOrder(DBI_CURRENT_LIMIT, 0.0F));
    // Without current a limit of 0 gives 0 %, so the division by zero does not reach the item.
    EXPECT_FLOAT_EQ(0.0F, percent());
    power.onDbChange(floatOrder(DBI_INP_V_USED_CURRENT, 12.0F));
    // A fixed value takes the place of the quotient, since 12 divided by a limit of 0 has no
    // finite result.
    EXPECT_FLOAT_EQ(1500.0F, percent());
    // The event report is required as well: a null pointer is refused at construction.
    EXPECT_THROW(PowerManagement(percentItem(), nullptr), zel::assert::AssertNotNullFailure);
}

// The rotation parameters: piloting or reaming values, the red-line speed,
// the drilling torque of the gear and the torque limit chain.
#include "Base/items/BaseDbTable.h"
#include "RotationMotorFSM/RotationParameters.h"


#include <gtest/gtest.h>

#include "RotationMotorTest/RotationTestSupport.h"
#include "ZelBasic/AssertionFailure.h"

using rotationtest::floatOrder;
using rotationtest::item;
using rotationtest::longOrder;

namespace {

// A torque below every limit of the tests, inside every item's limits: what
// the chain has not written.
constexpr float kUntouched = 1.0f;

// Each test drives one RotationParameters object through notifications, events and setters, then
// checks its getters or what it wrote to the database. The object holds pointers to the fakes, so
// it is declared after them: it is built last and destroyed first.
class RotationParametersTest : public ::testing::Test {
protected:
    RotationParametersTest()
        : db(rb::test::DrillTestDatabase::access()), parameters(&torque, &direction, &gears, &events, 1.0)
    {
        // The database comes from a static accessor and not from the fixture, so these items are
        // put back to 1.0 for each test. DBI_DRIVE_MAX_TORQUE_GEAR_1 is not in the list because
        // the tests only feed it in as a notification and don't read it back.
        const std::int32_t torqueItems[] = {
            DBI_DRIVE_MAX_TORQUE_GEAR_2,     DBI_DRIVE_MAX_TORQUE_GEAR_3,      DBI_RB_MAX_ALLOWED_TORQUE,
            DBI_DRI_MAKEUP_TORQUE,           DBI_DRI_ALTERNETIVE_MAKEUP_TORQUE, DBI_DRI_BREAKOUT_TORQUE,
            DBI_DRI_ROTA_MAX_TORQUE,         DBI_DRILL_MAX_RUN_TORQUE_GEAR_1,  DBI_DRILL_MAX_RUN_TORQUE_GEAR_2,
        };
        for (std::int32_t id : torqueItems) {
            db.setFloat(item(id), kUntouched);
        }
        // No case expects -1, so a matching red line shows that the parameters wrote it.
        db.setFloat(item(DBI_GUI_RED_LINE_RPM), -1.0);
    }
    // The value arrives as a change notification only and is not stored in the database here. What
    // read() returns afterwards is therefore the preset or the object's own write, not an echo of
    // this call.
    void set(std::int32_t id, float value) { parameters.onItemChanged(floatOrder(id, value)); }
    float read(std::int32_t id)
    {
        // The flag is not checked; a failed read would show only through the value compared by the
        // test.
        bool ok = false;
        return db.getFloat(item(id), ok);
    }
    void systemUp()
    {
        // Dispatching and delivering are two separate steps with this event service, so both are
        // done before a test checks the reaction.
        events.dispatch(rb::EvSystemUpAndRunning::prototype());
        events.deliver();
    }

    DataBaseAccess& db;
    rotationtest::TorqueParameters torque;
    drilltest::FakeRotationDirection direction;
    rb::test::ScriptedGearControl gears;
    rigc::test::RecordingEventService events;
    RotationParameters parameters;
};

TEST_F(RotationParametersTest, PilotingOrReaming)
{
    set(DBI_DRI_PILOTING_START_RPM, 10.0f);
    set(DBI_DRI_REAMING_START_RPM, 15.0f);
    set(DBI_DRI_ROTA_MAX_RPM_PILOTING, 80.0f);
    set(DBI_DRI_ROTA_MAX_RPM_REAMING, 60.0f);
    set(DBI_DRI_PIPE_PICKING_RPM_PILOTING, 5.0f);
    set(DBI_DRI_PIPE_PICKING_RPM_REAMING, 7.0f);
    // The three getters take only 1 as reaming, so the value 2 gives the piloting values 10, 80
    // and 5. Neighbouring cases expect different red lines (60, 80, 60), so a value left over from
    // the case before cannot pass.
    const struct {
        std::int32_t reaming;
        double start, max, picking;
        float redLine;
    } cases[] = {
        {1, 15.0, 60.0, 7.0, 60.0f},
        {0, 10.0, 80.0, 5.0, 80.0f},
        {2, 10.0, 80.0, 5.0, 60.0f}, // the red line takes any non-zero value as reaming
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reaming);
        parameters.onItemChanged(longOrder(DBI_DRI_REAMING_ON, c.reaming));
        EXPECT_EQ(c.start, parameters.getStartRpm());
        EXPECT_EQ(c.max, parameters.getMaxRpm());
        EXPECT_EQ(c.picking, parameters.getPipePickingRpm());
        EXPECT_FLOAT_EQ(c.redLine, read(DBI_GUI_RED_LINE_RPM));
    }
    // Only the maximum of the active mode moves the red line.
    parameters.onItemChanged(longOrder(DBI_DRI_REAMING_ON, 0));
    set(DBI_DRI_ROTA_MAX_RPM_REAMING, 50.0f);
    // Piloting is active, so the new reaming maximum of 50 leaves the red line at the piloting 80;
    // the piloting maximum of 90 then moves it at once.
    EXPECT_FLOAT_EQ(80.0f, read(DBI_GUI_RED_LINE_RPM));
    set(DBI_DRI_ROTA_MAX_RPM_PILOTING, 90.0f);
    EXPECT_FLOAT_EQ(90.0f, read(DBI_GUI_RED_LINE_RPM));
}

TEST_F(RotationParametersTest, DrillTorqueOfTheGear)
{
    set(DBI_DRILL_MAX_RUN_TORQUE_GEAR_1, 500.0f);
    set(DBI_DRILL_MAX_RUN_TORQUE_GEAR_2, 800.0f);
    // Gear 0 answers with the torque of gear 2, and gear 3, which has no drilling torque, answers
    // 0.
    const struct {
        long gear;
        double torque;
    } cases[] = {{1, 500.0}, {2, 800.0}, {0, 800.0}, {3, 0.0}};
    for (const auto& c : cases) {
        // The gear changes on the fake without any notification, so the getter has to ask the gear
        // control at each call; a gear remembered earlier would fail the second case.
        gears.gear = c.gear;
        EXPECT_EQ(c.torque, parameters.getDrillMaxRunTorque()) << c.gear;
    }
}

TEST_F(RotationParametersTest, MakeUpValues)
{
    set(DBI_DRI_MAKEUP_TORQUE, 2000.0f);
    set(DBI_MAKEUP_TORQUE_OVERSHOOT_LIMIT, 5.0f);
    set(DBI_DRI_MAKEUP_START_RAMP_TIME, 3.0f);
    parameters.onItemChanged(rotationtest::boolOrder(DBI_DRI_AUTO_MAKEUP_ON, true));
    // The overshoot limit is a percentage on top of the make-up torque: 2000 plus 5 % of 2000 is
    // 2100.
    EXPECT_DOUBLE_EQ(2100.0, parameters.getMakeUpOvershootLimit());
    EXPECT_EQ(3.0, parameters.getMakeUpStartRampTime());
    EXPECT_TRUE(parameters.isAutoMakeUp());
    // While this flag is on it overrides the values received before: the ramp time reads 999
    // instead of 3, and automatic make-up reads false although its own item was last set to true.
    parameters.onItemChanged(rotationtest::boolOrder(DBI_START_MEASURE_TORQUE_VALVE_PRESSURE_CURRENT, true));
    EXPECT_EQ(999.0, parameters.getMakeUpStartRampTime());
    EXPECT_FALSE(parameters.isAutoMakeUp());
}

TEST_F(RotationParametersTest, TorqueLimitChainLowersWhatExceedsItsLimit)
{
    set(DBI_RB_MAX_ALLOWED_TORQUE, 5000.0f);
    set(DBI_DRI_MAKEUP_TORQUE, 4000.0f);
    set(DBI_DRI_BREAKOUT_TORQUE, 4500.0f);
    set(DBI_DRI_ROTA_MAX_TORQUE, 4800.0f);
    set(DBI_DRILL_MAX_RUN_TORQUE_GEAR_1, 4700.0f);
    set(DBI_DRILL_MAX_RUN_TORQUE_GEAR_2, 4600.0f);
    set(DBI_DRIVE_MAX_TORQUE_GEAR_1, 6000.0f);
    // Nothing is written before the system is up.
    EXPECT_FLOAT_EQ(kUntouched, read(DBI_DRIVE_MAX_TORQUE_GEAR_2));

    // The event runs the chain with the values noted so far. Gears 2 and 3 take the 6000 of gear
    // 1, while the allowed torque of 5000 is already below 6000.
    systemUp();
    EXPECT_FLOAT_EQ(6000.0f, read(DBI_DRIVE_MAX_TORQUE_GEAR_2));
    EXPECT_FLOAT_EQ(6000.0f, read(DBI_DRIVE_MAX_TORQUE_GEAR_3));
    // Only values that have to be lowered are written, so the database keeps the preset 1 and not
    // the 5000 that was notified.
    EXPECT_FLOAT_EQ(kUntouched, read(DBI_RB_MAX_ALLOWED_TORQUE));

    // Paused while parameters load, run once when loading ends.
    parameters.onItemChanged(rotationtest::boolOrder(BaseDbTable::DBI_DB_LOADING_PARAMETERS, true));
    set(DBI_DRIVE_MAX_TORQUE_GEAR_1, 4200.0f);
    // 4200 is below the allowed 5000 and would lower it, but the chain is held back during
    // loading.
    EXPECT_FLOAT_EQ(kUntouched, read(DBI_RB_MAX_ALLOWED_TORQUE));
    parameters.onItemChanged(rotationtest::boolOrder(BaseDbTable::DBI_DB_LOADING_PARAMETERS, false));
    // The end of loading makes up for the held run: the allowed torque drops from 5000 to 4200,
    // and 4500, 4800, 4700 and 4600 follow it down. The make-up torque of 4000 is already below
    // 4200 and is not written.
    EXPECT_FLOAT_EQ(4200.0f, read(DBI_RB_MAX_ALLOWED_TORQUE));
    EXPECT_FLOAT_EQ(kUntouched, read(DBI_DRI_MAKEUP_TORQUE));
    EXPECT_FLOAT_EQ(4200.0f, read(DBI_DRI_BREAKOUT_TORQUE));
    EXPECT_FLOAT_EQ(4200.0f, read(DBI_DRI_ROTA_MAX_TORQUE));
    EXPECT_FLOAT_EQ(4200.0f, read(DBI_DRILL_MAX_RUN_TORQUE_GEAR_1));
    EXPECT_FLOAT_EQ(4200.0f, read(DBI_DRILL_MAX_RUN_TORQUE_GEAR_2));

    // Raising a limit raises nothing.
    db.setFloat(item(DBI_DRI_BREAKOUT_TORQUE), kUntouched);
    set(DBI_DRIVE_MAX_TORQUE_GEAR_1, 9000.0f);
    // The preset was put back first, so any write would be visible. The limit of 9000 exceeds
    // every value held, hence there is nothing to lower.
    EXPECT_FLOAT_EQ(kUntouched, read(DBI_DRI_BREAKOUT_TORQUE));
}

TEST_F(RotationParametersTest, StopDrillingStaysNotedUntilTheNextRotation)
{
    // Two calls clear the note, setDrillingActive(false) and setRotationMotorRunning(true). The
    // event is sent again in between so that the second call has something to clear.
    events.dispatch(rb::drillfsm::EvStopDrilling::prototype());
    events.deliver();
    EXPECT_TRUE(parameters.isStopDrillingSeen());
    parameters.setDrillingActive(false);
    EXPECT_FALSE(parameters.isStopDrillingSeen());
    events.dispatch(rb::drillfsm::EvStopDrilling::prototype());
    events.deliver();
    parameters.setRotationMotorRunning(true);
    EXPECT_FALSE(parameters.isStopDrillingSeen());
    EXPECT_TRUE(parameters.isRotationMotorRunning());
    bool ok = false;
    // Reporting the motor as running also sets the database item, besides the object's own flag.
    EXPECT_TRUE(db.getBool(item(DBI_ROTATION_MOTOR_RUNNING), ok));
}

TEST_F(RotationParametersTest, NullReferencesAreNamed)
{
    // Only the gear control is null, so the message must name that member. FAIL() is reached only
    // when the constructor returns without throwing.
    try {
        RotationParameters broken(&torque, &direction, nullptr, &events, 1.0);
        FAIL();
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("RotationParameters::m_pGearControl"), std::string::npos);
    }
}

} // namespace

// The hydraulic drive command: speed and torque to the valve outputs, the
// ramps, the flow percentage, the switch-on states, the stop position
// regulation and the maximum torques, on the real items of the test
// database and parameter change mails.
#include "HydDrive/HydDriveCommand.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DrillTest/DrillTestDatabase.h"
#include "GearboxTest/ScriptedGearControl.h"
#include "RBInterface/RigDataPointIds.h"
#include "ToolsTest/TraceRecorder.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

// Pressure to current 1:1; torque to pressure 1:10.
class ProportionalValve : public IPressureValveCharacteristic {
public:
    // Current equals pressure, so the tests can read the output item directly as a pressure.
    double getCurrent(double pressure) override { return pressure; }
};

// The round factors make expected values easy to work out by hand: 4000 of torque is a pressure of
// 400 in the current gear, and a pressure of 300 is a torque of 60000 in gear 2.
class ScriptedHyd : public rb::IHydDriveRpmAndTorqueCalculationsDummy {
public:
    double torqueToPressureInCurrentGear(double torque) override { return torque / 10.0; }
    double torqueToPressure(double torque, long) override { return torque / 100.0; }
    double pressureToTorque(double pressure, long gear) override { return pressure * 100.0 * gear; }
};

class ScriptedRotation : public rb::IChuckRotationMeasurement {
public:
    // Does nothing, so a position set by a test survives a reset by the drive.
    void reset() override {}
    double getDegreesCountingDown() const override { return revolutions * 360.0; }
    double getDegreesCountingUp() const override { return revolutions * 360.0; }
    double getRevolutionsCountingDown() const override { return revolutions; }
    double getRevolutionsCountingUp() const override { return revolutions; }
    // Set by the tests; both counting directions report this same value.
    double revolutions = 0.0;
};

class HydDriveCommandTest : public ::testing::Test {
protected:
    // The last constructor argument is the cycle time of 50 ms on which the cycle counts in the
    // ramp tests rest.
    HydDriveCommandTest()
        : db(rb::test::DrillTestDatabase::access()),
          drive(false, false, false, false, false, &gears, &valve, &hyd, &logger, &rotation, 50)
    {
        gears.gear = 1;
        gears.ratio = 10.0;
        change(DBI_HYD_DRIVE_MAX_FLOW, 200.0F);
        change(DBI_HYD_DRIVE_MOTOR1_DEP, 3140.0F);
        change(DBI_HYD_DRIVE_MOTOR2_DEP, 6280.0F);
        change(DBI_HYDD_VALVE_CHAR_RPM_MIN, 270.0F);
        change(DBI_HYDD_VALVE_CHAR_RPM_MAX, 740.0F);
        // The database is obtained by reference and may still hold the output of an earlier test.
        db.setLong(own(DBI_OUT_R_DRIVE_OIL_FLOW), 0);
    }
    static DataBaseIdent own(std::int32_t id) { return DataBaseIdent::own(id); }
    void change(std::int32_t id, float value)
    {
        std::uint32_t bits = 0;
        // The order carries the float as its raw 32 bits; memcpy copies them without breaking the
        // aliasing rules. The order goes straight to the drive and is not written to the database
        // here.
        std::memcpy(&bits, &value, sizeof bits);
        DbParamOrder order;
        order.initShort(id, DataBaseIdent::kOwnUnitAtConstruction, bits, 0, DB_KIND_FLOAT, 0, 1);
        drive.onItemChanged(order);
    }
    void changeBool(std::int32_t id, bool value)
    {
        DbParamOrder order;
        order.initShort(id, DataBaseIdent::kOwnUnitAtConstruction, value ? 1 : 0, 0, DB_KIND_BOOL, 0, 1);
        drive.onItemChanged(order);
    }
    std::int32_t flow()
    {
        bool ok = false;
        return db.getLong(own(DBI_OUT_R_DRIVE_OIL_FLOW), ok);
    }
    float item(std::int32_t id)
    {
        bool ok = false;
        return db.getFloat(own(id), ok);
    }

    FailedChecks checks;
    DataBaseAccess& db;
    rb::test::ScriptedGearControl gears;
    ProportionalValve valve;
    ScriptedHyd hyd;
    toolstest::TraceRecorder logger;
    ScriptedRotation rotation;
    // Declared last, so the objects whose addresses it receives are constructed before it and
    // destroyed after it.
    HydDriveCommand drive;
};

} // namespace

TEST_F(HydDriveCommandTest, SpeedToFlowOutput)
{
    drive.setRpm(1.0);
    // The valve range of 270 to 740 is spread over the highest speed of 2.123: 270 + 470 / 2.123
    // is about 491.4, cut to 491.
    EXPECT_EQ(491, flow());
    EXPECT_EQ(1.0F, item(DBI_DRIVE_RPM));
    drive.setRpm(-1.0);
    EXPECT_EQ(-491, flow());
    drive.setRpm(5.0);
    EXPECT_EQ(740, flow()) << "held at the highest speed 2.123";

    // Without a gear the requested speed is still recorded, but no oil flows and no check may
    // fail.
    gears.gear = 0;
    drive.setRpm(5.0);
    EXPECT_EQ(5.0F, item(DBI_DRIVE_RPM));
    EXPECT_EQ(0, flow());
    EXPECT_EQ(0u, checks.count("HydDriveCommand"));
}

TEST_F(HydDriveCommandTest, TorqueToPressureOutputAndFlowPercent)
{
    drive.setTorque(4000.0);
    bool ok = false;
    // 4000 becomes a pressure of 400 in the scripted calculation, and the valve passes it on 1:1.
    EXPECT_EQ(400, db.getLong(own(DBI_OUT_R_DRIVE_OIL_PRESSURE), ok));
    drive.setFlowPercent(50);
    // Half flow is 750, which makes 15 per percent.
    EXPECT_EQ(750, flow());
    drive.setFlowPercent(120);
    // A percentage above 100 is not held at the maximum: the flow goes to 0 and a failed check is
    // reported.
    EXPECT_EQ(0, flow());
    EXPECT_EQ(std::vector<std::string>{"HydDriveCommand@771"}, checks.texts());
}

TEST_F(HydDriveCommandTest, ARampTimeOfZeroIsReportedOnTheLineOfItsRamp)
{
    using Start = void (HydDriveCommand::*)(double, double);
    const struct {
        Start start;
        const char* report;
    } cases[] = {
        {&HydDriveCommand::startRpmRampUp, "HydDriveCommand@300"},
        {&HydDriveCommand::startRpmRampDown, "HydDriveCommand@336"},
        {&HydDriveCommand::startTorqueRampUp, "HydDriveCommand@496"},
        {&HydDriveCommand::startTorqueRampDown, "HydDriveCommand@471"},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that the comparison sees only the report of the ramp just
        // started.
        checks.clear();
        (drive.*c.start)(0.0, 10.0);
        EXPECT_EQ(std::vector<std::string>{c.report}, checks.texts());
    }
}

TEST_F(HydDriveCommandTest, Ramps)
{
    // At the fixture's ratio of 10 the highest speed is 2.123, too low for a ramp to 10.
    gears.ratio = 0.1;
    drive.startRpmRampUp(0.0, 10.0);
    EXPECT_EQ(1u, checks.count("HydDriveCommand@300"));
    drive.execute();
    // The refused ramp must leave no trace, so a cycle later the reference is still 0.
    EXPECT_EQ(0.0, drive.getRpmReference());

    drive.startRpmRampUp(2.0, 10.0);
    int cycles = 0;
    // The bound of 100 ends the loop should the ramp never arrive; the count is checked below.
    while (cycles < 100) {
        drive.execute();
        ++cycles;
        if (drive.getRpmReference() >= 10.0) {
            break;
        }
        // 2 s at 50 ms per cycle are 40 cycles, and 10 / 40 gives 0.25 for each.
        EXPECT_NEAR(0.25 * cycles, drive.getRpmReference(), 1e-9);
    }
    EXPECT_EQ(40, cycles);
    EXPECT_EQ(10.0, drive.getRpmReference());

    drive.rampTorque(1.0, 2000.0);
    // 1 s makes 20 cycles of 100 each; the way back in 0.5 s takes 10 cycles of 200.
    for (int i = 0; i < 20; ++i) {
        drive.execute();
    }
    EXPECT_EQ(2000.0, drive.getTorqueReference());
    drive.rampTorque(0.5, 0.0);
    for (int i = 0; i < 10; ++i) {
        drive.execute();
    }
    EXPECT_EQ(0.0, drive.getTorqueReference());
}

// A step that lands on the target ends the speed ramp and its ramp-active
// item in that cycle, up and down.
TEST_F(HydDriveCommandTest, ARampEndsOnItsTarget)
{
    gears.ratio = 0.1;
    bool ok = false;
    const struct {
        double from;
        double to;
    } speeds[] = {{0.0, 10.0}, {10.0, 5.0}};
    for (const auto& c : speeds) {
        // The second case starts from where the first one ended, so going on after a wrong start
        // would prove nothing.
        ASSERT_EQ(c.from, drive.getRpmReference());
        drive.rampRpm(1.0, c.to);
        EXPECT_TRUE(db.getBool(own(DBI_DRIVE_RPM_RAMP_ACTIVE), ok)) << c.to;
        // Runs 19 of the 20 cycles: the first ramp then stands near 9.5 and the second near 5.25,
        // one step short of the target.
        for (int i = 1; i < 20; ++i) {
            drive.execute();
        }
        EXPECT_NE(c.to, drive.getRpmReference()) << c.to;
        EXPECT_TRUE(db.getBool(own(DBI_DRIVE_RPM_RAMP_ACTIVE), ok)) << c.to;
        drive.execute();
        EXPECT_EQ(c.to, drive.getRpmReference()) << c.to;
        EXPECT_FALSE(db.getBool(own(DBI_DRIVE_RPM_RAMP_ACTIVE), ok)) << c.to;
    }
}

// Stands outside the fixture because it needs a drive with a cycle time of 0, where a step count
// cannot be had by division. The second execute() shows that the reference does not run past the
// target.
TEST(HydDriveCommandCycleTest, AZeroCycleRampReachesItsTargetAtOnce)
{
    rb::test::DrillTestDatabase::access();
    rb::test::ScriptedGearControl gears;
    ProportionalValve valve;
    ScriptedHyd hyd;
    toolstest::TraceRecorder logger;
    ScriptedRotation rotation;
    HydDriveCommand drive(false, false, false, false, false, &gears, &valve, &hyd, &logger, &rotation, 0);
    drive.startRpmRampUp(2.0, 10.0);
    drive.execute();
    EXPECT_EQ(10.0, drive.getRpmReference());
    drive.execute();
    EXPECT_EQ(10.0, drive.getRpmReference());
}

TEST_F(HydDriveCommandTest, SwitchOnStatesWaitForTheContactor)
{
    changeBool(DBI_INP_V_AC_CONT_HYD_DRIVE_PUMP, true);
    drive.gotoReadyToSwitchOn();
    // The request alone does not change the state, although the contactor input is already on; the
    // reply is evaluated in execute().
    EXPECT_EQ(0, drive.getState());
    drive.execute();
    EXPECT_EQ(2, drive.getState());
    drive.gotoSwitchedOn();
    EXPECT_EQ(3, drive.getState());
    drive.gotoOperationEnabled();
    EXPECT_EQ(4, drive.getState());
    drive.returnToSwitchedOn();
    EXPECT_EQ(3, drive.getState());
    drive.returnToSwitchOnDisabled();
    EXPECT_EQ(1, drive.getState());
    // The whole list is compared, so a missing, additional or reordered message fails the test as
    // well.
    EXPECT_EQ((std::vector<std::string>{"HYD - (goto RTSO) SwitchOnDisabledState",
                                        "HYD - StateReadyToSwitchOn (contactor reply)", "HYD - (goto) StateSwitchedOn",
                                        "HYD - (goto) StateOperationEnabled", "HYD - (return to) StateSwitchedOn",
                                        "HYD - (return to) StateSwitchOnDisabled"}),
              logger.lines);
}

TEST_F(HydDriveCommandTest, TheStopPositionRegulationReachesItsTolerance)
{
    // Already standing at the target, the regulation declines to start.
    rotation.revolutions = 2.0;
    EXPECT_FALSE(drive.startStopPositionRegulation(2.0));
    EXPECT_FALSE(drive.isStopPositionRegulationActive());

    rotation.revolutions = 0.0;
    change(DBI_AUTO_INS_WRENCH_RAMPDOWN_STOP_POSITION_MAX_REVERSE, 0.1F);
    // 40 percent gives a flow of 600, the upper bound checked in every cycle below.
    drive.setFlowPercent(40);
    ASSERT_TRUE(drive.startStopPositionRegulation(1.0));
    int cycles = 0;
    while (drive.isStopPositionRegulationActive() && cycles < 2000) {
        drive.execute();
        const std::int32_t f = flow();
        EXPECT_LE(f, 600) << "never above the flow at the start";
        // The chuck turns with the flow, at most 0.003 revolutions a cycle.
        rotation.revolutions += f * 0.000005;
        // At full flow the one revolution would take about 334 cycles, so 2000 leaves room for
        // slowing down and still ends a regulation that never settles.
        ++cycles;
    }
    EXPECT_TRUE(drive.isStopPositionReached());
    EXPECT_NEAR(1.0, rotation.revolutions, 0.002);
    EXPECT_EQ(0, flow());
    EXPECT_LT(cycles, 2000);
}

TEST_F(HydDriveCommandTest, MaximumTorquesNeedBothValuesSinceTheLastLoad)
{
    db.setFloat(own(DBI_DRIVE_MAX_TORQUE_GEAR_1), 0.0);
    change(DBI_HYD_DRIVE_MAX_PRESSURE, 315.0F);
    // The pressure alone is not enough; the result appears only after the allowed torque has
    // arrived too.
    EXPECT_EQ(0.0F, item(DBI_DRIVE_MAX_TORQUE_GEAR_1));
    change(DBI_RB_MAX_ALLOWED_TORQUE, 10000.0F);
    // The expected value matches a pressure 15 below the maximum: (315 - 15) * 100 * 1 is 30000,
    // and gear 2 doubles it.
    EXPECT_EQ(30000.0F, item(DBI_DRIVE_MAX_TORQUE_GEAR_1));
    EXPECT_EQ(60000.0F, item(DBI_DRIVE_MAX_TORQUE_GEAR_2));

    // After this change both values have to arrive anew: 215 alone leaves the old result. Sending
    // the same 10000 again counts as received and gives (215 - 15) * 100 = 20000.
    changeBool(-88, true);
    change(DBI_HYD_DRIVE_MAX_PRESSURE, 215.0F);
    EXPECT_EQ(30000.0F, item(DBI_DRIVE_MAX_TORQUE_GEAR_1));
    change(DBI_RB_MAX_ALLOWED_TORQUE, 10000.0F);
    EXPECT_EQ(20000.0F, item(DBI_DRIVE_MAX_TORQUE_GEAR_1));
}

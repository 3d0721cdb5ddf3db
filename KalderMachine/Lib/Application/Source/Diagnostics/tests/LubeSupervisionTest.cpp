// The lubrication supervision on a real sync context with the machine's
// items: the pressure and level supervision of the boom frame variant, the
// flow supervision and the lube pump start.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DrillTest/RecordingEventReport.h"
#include "KMDiagnostics/LubeBoomFrameControl.h"
#include "KMDiagnostics/LubeFlowSensorControl.h"
#include "KMDiagnostics/LubePumpControl.h"
#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "MiscTest/SettableFlowSensor.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

using namespace km::diagnostics;
using Report = rb::test::RecordingEventReport;
using Boom = LubeBoomFrameControl;

// Counts the reports made as plain events; reports that carry a state are counted separately, as
// startupFlow does.
std::size_t lubeEvents(const Report& report, std::int32_t id)
{
    return report.count(Report::eventReport(id));
}

// Runs the boom frame control on preset items, with one update per rig cycle. The timed checks
// need a fixed order: set the item, cycle so that an update sees it and starts the timer, advance
// the time, and cycle again before reading the flags.
class LubeBoomFrameTest : public ::testing::Test {
protected:
    LubeBoomFrameTest()
    {
        // A state without faults: the pressure 1.0 lies between the warning levels 0.6 and 2.0,
        // the oil at 50.0 is above the 40 degrees the low checks need, and the tank switch is
        // true, which means enough oil. The motor is off, so a test has to start it.
        kmtest::presetItems({{DBI_MAX_LUBE_OIL_PRESSURE_WARNING_LEVEL, 2.0},
                             {DBI_MIN_LUBE_OIL_PRESSURE_WARNING_LEVEL, 0.6},
                             {DBI_INP_V_LUBE_OIL_PRESSURE_SENSOR, 1.0},
                             {DBI_INP_V_GEARBOX_OIL_TEMP, 50.0},
                             {DBI_INP_V_LUBE_OIL_TANK_SWITCH, true},
                             {DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4, false},
                             {DBI_INP_V_LUBE_OIL_FLOW, false}});
        boom = rig.make<Boom>([this] {
            return new Boom(&report, rig.timers(), rig.events(), rig.floatPoint(DBI_INP_V_LUBE_OIL_PRESSURE_SENSOR),
                            rig.floatPoint(DBI_MAX_LUBE_OIL_PRESSURE_WARNING_LEVEL),
                            rig.floatPoint(DBI_MIN_LUBE_OIL_PRESSURE_WARNING_LEVEL),
                            rig.boolPoint(DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4), rig.floatPoint(DBI_INP_V_GEARBOX_OIL_TEMP),
                            rig.boolPoint(DBI_INP_V_LUBE_OIL_TANK_SWITCH), rig.boolPoint(DBI_INP_V_LUBE_OIL_FLOW));
        });
        // Set after the control is made, because the cycle goes through the boom pointer.
        rig.setCycle([this] { boom->update(); });
        rig.cycle();
    }
    void motor(bool on)
    {
        rig.setBool(DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4, on);
        rig.cycle();
    }
    // Brings the control past the 15 s build-up with a good pressure, after which the low pressure
    // checks can act. A failed ASSERT leaves only this helper and not the test that called it.
    void builtUp()
    {
        motor(true);
        rig.advance(15000);
        rig.cycle();
        ASSERT_TRUE(boom->isPressureBuiltUp());
    }
    bool error()
    {
        return rig.fromContext([&] { return boom->hasError(); });
    }
    bool warning()
    {
        return rig.fromContext([&] { return boom->hasWarning(); });
    }

    // Declared before the rig and so destroyed after it; the control made through the rig holds a
    // pointer to this report.
    Report report;
    kmtest::MachineCycleRig rig;
    Boom* boom = nullptr;
};

// Writes down the commands in the order they arrive. A start with timeout 0 gets its own name, so
// a test that expects start0 also checks the argument.
class RecordingCommands : public ILubeMotorCommands {
public:
    void setStartRequested(bool requested) override { calls.push_back(requested ? "run" : "norun"); }
    void start(std::int32_t timeout) override { calls.push_back(timeout == 0 ? "start0" : "start"); }
    void stop() override { calls.push_back("stop"); }
    std::vector<const char*> calls;
};

} // namespace

// 2.5 is above the warning level 2.0 but not above the error limit 3.0, so after 2 s there is a
// warning and no error.
TEST_F(LubeBoomFrameTest, TheLevelCopiesTakeTheItemsRightAway)
{
    rig.setFloat(DBI_INP_V_LUBE_OIL_PRESSURE_SENSOR, 2.5);
    motor(true);
    rig.advance(2000);
    rig.cycle();
    EXPECT_TRUE(warning()) << "above the high warning level 2.0 copied at construction";
    EXPECT_FALSE(error());
    EXPECT_EQ(1U, lubeEvents(report, Boom::EV_LUBE_HIGH_PRESSURE_WARNING));
}

TEST_F(LubeBoomFrameTest, HighPressureErrorIsStrictAndReportedOnce)
{
    motor(true);
    rig.setFloat(DBI_INP_V_LUBE_OIL_PRESSURE_SENSOR, 3.0);
    // Moves the warning level out of the way, so that 3.0 and 3.01 are judged by the error limit
    // alone.
    rig.setFloat(DBI_MAX_LUBE_OIL_PRESSURE_WARNING_LEVEL, 5.0);
    rig.cycle();
    rig.advance(3000);
    rig.cycle();
    EXPECT_FALSE(error()) << "3.0 is no high pressure";
    rig.setFloat(DBI_INP_V_LUBE_OIL_PRESSURE_SENSOR, 3.01);
    // This update starts the error time: 1999 ms later there is no error, and 1 ms more completes
    // the 2 s.
    rig.cycle();
    rig.advance(1999);
    rig.cycle();
    EXPECT_FALSE(error());
    rig.advance(1);
    rig.cycle();
    EXPECT_TRUE(error());
    EXPECT_FALSE(boom->isReadyToRun());
    rig.advance(5000);
    rig.cycle(3);
    EXPECT_EQ(1U, lubeEvents(report, Boom::EV_LUBE_HIGH_PRESSURE_ERROR)) << "the armed flag stays";
    rig.setFloat(DBI_INP_V_LUBE_OIL_PRESSURE_SENSOR, 1.0);
    rig.cycle();
    EXPECT_FALSE(error()) << "cleared when every check passes";
}

// The warning timer starts at 0 and would fire at 2000 ms. At 1000 ms the pressure rises to 3.5,
// which cancels it and starts the error timer instead. At 2500 ms no warning has come, and the
// error timer has run for 1500 ms.
TEST_F(LubeBoomFrameTest, AboveBothLevelsOnlyTheErrorTimerRuns)
{
    motor(true);
    rig.setFloat(DBI_INP_V_LUBE_OIL_PRESSURE_SENSOR, 2.5);
    rig.cycle();
    rig.advance(1000);
    rig.setFloat(DBI_INP_V_LUBE_OIL_PRESSURE_SENSOR, 3.5);
    rig.cycle();
    rig.advance(1500);
    rig.cycle();
    EXPECT_EQ(0U, lubeEvents(report, Boom::EV_LUBE_HIGH_PRESSURE_WARNING)) << "the warning timer was cancelled";
    EXPECT_FALSE(warning());
    // Now 2500 ms have passed since the rise to 3.5, more than the 2 s the error needs.
    rig.advance(1000);
    rig.cycle();
    EXPECT_TRUE(error());
    EXPECT_EQ(1U, lubeEvents(report, Boom::EV_LUBE_HIGH_PRESSURE_ERROR));
}

TEST_F(LubeBoomFrameTest, LowPressureOnlyAfterTheBuildUpAndAbove40Degrees)
{
    rig.setFloat(DBI_INP_V_LUBE_OIL_PRESSURE_SENSOR, 0.0);
    motor(true);
    // 7 x 2000 = 14000 ms, just short of the 15 s build-up. The pressure is 0.0 all along, so
    // without the build-up rule a low pressure report would have come within the loop.
    for (int i = 0; i < 7; ++i) {
        rig.advance(2000);
        rig.cycle();
    }
    EXPECT_FALSE(error());
    EXPECT_FALSE(warning());
    EXPECT_EQ(0U, report.reports().size()) << "nothing in the first 15 s";
    // Set before the last second of the build-up, so the low checks are already off when the
    // pressure counts as built up.
    rig.setFloat(DBI_INP_V_GEARBOX_OIL_TEMP, 40.0);
    rig.advance(1000);
    rig.cycle();
    ASSERT_TRUE(boom->isPressureBuiltUp());
    rig.advance(3000);
    rig.cycle();
    EXPECT_EQ(0U, report.reports().size()) << "40.0 disables both low checks";
    rig.setFloat(DBI_INP_V_GEARBOX_OIL_TEMP, 40.5);
    rig.cycle();
    rig.advance(2000);
    rig.cycle();
    EXPECT_TRUE(error());
    EXPECT_EQ(1U, lubeEvents(report, Boom::EV_LUBE_LOW_PRESSURE_ERROR));
    // 0.0 is below the warning level 0.6 as well, yet only the error is reported, as with the high
    // pressure.
    EXPECT_EQ(0U, lubeEvents(report, Boom::EV_LUBE_LOW_PRESSURE_WARNING));
    // The motor stop clears the error in the same cycle and ends the build-up, so the next start
    // has its 15 s again.
    motor(false);
    EXPECT_FALSE(error()) << "cleared with the motor off";
    EXPECT_FALSE(boom->isPressureBuiltUp());
}

// The flags are cleared only by an update in which no check is pending. The high pressure error
// therefore survives the drop to 0.5, although 0.5 is no high pressure, until 1.0 passes every
// check.
TEST_F(LubeBoomFrameTest, APendingLowWarningKeepsTheFlags)
{
    builtUp();
    rig.setFloat(DBI_INP_V_LUBE_OIL_PRESSURE_SENSOR, 3.5);
    rig.cycle();
    rig.advance(2000);
    rig.cycle();
    ASSERT_TRUE(error());
    // 0.5 is below the warning level 0.6 but, unlike the 0.0 of the test before, gives a warning
    // and no error.
    rig.setFloat(DBI_INP_V_LUBE_OIL_PRESSURE_SENSOR, 0.5);
    rig.cycle();
    EXPECT_TRUE(error()) << "the pending low warning skips the clearing";
    rig.advance(2000);
    rig.cycle();
    EXPECT_TRUE(warning());
    EXPECT_EQ(1U, lubeEvents(report, Boom::EV_LUBE_LOW_PRESSURE_WARNING));
    rig.setFloat(DBI_INP_V_LUBE_OIL_PRESSURE_SENSOR, 1.0);
    rig.cycle();
    EXPECT_FALSE(error());
    EXPECT_FALSE(warning());
}

TEST_F(LubeBoomFrameTest, TheLevelTimerOutlivesTheMotorStop)
{
    motor(true);
    rig.setBool(DBI_INP_V_LUBE_OIL_TANK_SWITCH, false);
    // Arms the level timer while the motor is still on. The motor stops 500 ms later, and 500 +
    // 1500 = 2000 ms after the arming the report still comes.
    rig.cycle();
    rig.advance(500);
    motor(false);
    rig.advance(1500);
    rig.cycle();
    EXPECT_EQ(1U, lubeEvents(report, Boom::EV_LUBE_LOW_OIL_LEVEL)) << "fires 2 s after arming";
    rig.cycle();
    EXPECT_FALSE(error()) << "the next update with the motor off clears it";
}

// Despite its name, checkTemperature answers here for the oil level: its result follows the tank
// switch. It reports a low level at once, without the 2 s the running supervision waits, and with
// the motor off.
TEST_F(LubeBoomFrameTest, TheStartCheck)
{
    EXPECT_TRUE(rig.fromContext([&] { return boom->checkTemperature(); }));
    // The item was preset to false, so the true read here has been written since.
    EXPECT_TRUE(rig.getBool(DBI_INP_V_LUBE_OIL_FLOW));
    EXPECT_EQ(0U, lubeEvents(report, Boom::EV_LUBE_LOW_OIL_LEVEL));
    rig.setBool(DBI_INP_V_LUBE_OIL_TANK_SWITCH, false);
    rig.cycle();
    EXPECT_FALSE(rig.fromContext([&] { return boom->checkTemperature(); }));
    EXPECT_EQ(1U, lubeEvents(report, Boom::EV_LUBE_LOW_OIL_LEVEL));
}

// Runs the flow control with one update per cycle on oil at 30.0, where the minimum is 2.0; above
// the division temperature 50 it is 10.0. The constructor does not cycle, so a test can set the
// flow before the first update.
class LubeFlowTest : public ::testing::Test {
protected:
    LubeFlowTest()
    {
        // Far above both minimum flows, so a test gets a low flow only by setting one itself.
        sensor.flow = 100.0F;
        kmtest::presetItems({{DBI_MIN_LUBE_OIL_FLOW_AT_LOW_TEMP, 2.0},
                             {DBI_MIN_LUBE_OIL_FLOW_AT_HIGH_TEMP, 10.0},
                             {DBI_CHECK_LUBE_OIL_FLOW_DIVISION_TEMP, 50},
                             {DBI_DRILLING_ACTIVE, false},
                             {DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4, true},
                             {DBI_INP_V_GEARBOX_OIL_TEMP, 30.0},
                             {DBI_KM_MACHINE_MODE, 4},
                             {DBI_INP_V_LUBE_OIL_FLOW, false}});
        control = rig.make<LubeFlowSensorControl>([this] {
            return new LubeFlowSensorControl(
                &sensor, &report, rig.floatPoint(DBI_MIN_LUBE_OIL_FLOW_AT_LOW_TEMP),
                rig.floatPoint(DBI_MIN_LUBE_OIL_FLOW_AT_HIGH_TEMP), rig.longPoint(DBI_CHECK_LUBE_OIL_FLOW_DIVISION_TEMP),
                rig.boolPoint(DBI_INP_V_LUBE_OIL_FLOW), rig.boolPoint(DBI_DRILLING_ACTIVE),
                rig.boolPoint(DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4), rig.floatPoint(DBI_INP_V_GEARBOX_OIL_TEMP),
                rig.longPoint(DBI_KM_MACHINE_MODE));
        });
        rig.setCycle([this] { control->update(); });
    }
    // State true counts the raised start-up alarms, state false the withdrawn ones.
    std::size_t startupFlow(bool state) const
    {
        return report.count(Report::stateReport(LubeFlowSensorControl::EV_LUBE_STARTUP_FLOW, state));
    }

    misctest::SettableFlowSensor sensor;
    Report report;
    kmtest::MachineCycleRig rig;
    LubeFlowSensorControl* control = nullptr;
};

// All other arguments are real, so the exception has to come from the sensor. The control is
// constructed directly and not through the rig, as no object comes into being.
TEST_F(LubeFlowTest, ANullSensorIsRefused)
{
    EXPECT_THROW(LubeFlowSensorControl(nullptr, &report, rig.floatPoint(DBI_MIN_LUBE_OIL_FLOW_AT_LOW_TEMP),
                                       rig.floatPoint(DBI_MIN_LUBE_OIL_FLOW_AT_HIGH_TEMP),
                                       rig.longPoint(DBI_CHECK_LUBE_OIL_FLOW_DIVISION_TEMP),
                                       rig.boolPoint(DBI_INP_V_LUBE_OIL_FLOW), rig.boolPoint(DBI_DRILLING_ACTIVE),
                                       rig.boolPoint(DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4),
                                       rig.floatPoint(DBI_INP_V_GEARBOX_OIL_TEMP), rig.longPoint(DBI_KM_MACHINE_MODE)),
                 zel::assert::AssertNotNullFailure);
}

// Three cycles at 1.0 give one alarm and three at 2.0 one withdrawal, so a report is made on a
// change and not per update. The alarm needs no waiting time.
TEST_F(LubeFlowTest, StartupFlowOutsideDrillingOnceEachWay)
{
    sensor.flow = 1.0F;
    rig.cycle(3);
    EXPECT_EQ(1U, startupFlow(true));
    EXPECT_FALSE(rig.getBool(DBI_INP_V_LUBE_OIL_FLOW)) << "outside drilling the flow item is not written";
    sensor.flow = 2.0F;
    rig.cycle(3);
    EXPECT_EQ(1U, startupFlow(false)) << "the limit itself is ok";
    EXPECT_TRUE(control->isReadyToRun());
    EXPECT_FALSE(control->hasError());
}

TEST_F(LubeFlowTest, HotOilUsesTheHighTemperatureMinimum)
{
    // 5.0 lies between the two minimum flows 2.0 and 10.0, so the same flow is enough for cold oil
    // and too little for hot oil and shows which limit is in use.
    sensor.flow = 5.0F;
    rig.setFloat(DBI_INP_V_GEARBOX_OIL_TEMP, 50.0);
    rig.cycle();
    EXPECT_EQ(0U, startupFlow(true)) << "50 is not above the division temperature";
    rig.setFloat(DBI_INP_V_GEARBOX_OIL_TEMP, 51.0);
    rig.cycle();
    EXPECT_EQ(1U, startupFlow(true));
}

TEST_F(LubeFlowTest, WhileDrillingTheFlowItemCarriesIt)
{
    sensor.flow = 3.0F;
    rig.setBool(DBI_DRILLING_ACTIVE, true);
    rig.cycle();
    EXPECT_TRUE(rig.getBool(DBI_INP_V_LUBE_OIL_FLOW));
    sensor.flow = 1.0F;
    rig.cycle();
    EXPECT_FALSE(rig.getBool(DBI_INP_V_LUBE_OIL_FLOW));
    EXPECT_EQ(0U, startupFlow(true)) << "no start-up alarm while drilling";
    sensor.flow = 3.0F;
    rig.cycle();
    EXPECT_TRUE(rig.getBool(DBI_INP_V_LUBE_OIL_FLOW));
}

// With a flow of 0.0 the modes 5 and 2 give no alarm while mode 7 does, as does the preset mode 4
// in the tests above.
TEST_F(LubeFlowTest, OtherModesKeepTheFlowTrue)
{
    rig.setLong(DBI_KM_MACHINE_MODE, 5);
    sensor.flow = 0.0F;
    rig.cycle(3);
    EXPECT_TRUE(rig.getBool(DBI_INP_V_LUBE_OIL_FLOW));
    EXPECT_TRUE(report.reports().empty());
    rig.setLong(DBI_KM_MACHINE_MODE, 7);
    rig.cycle();
    EXPECT_EQ(1U, startupFlow(true));
    // The flow is still 0.0, so the withdrawal comes from the mode and not from a better flow.
    rig.setLong(DBI_KM_MACHINE_MODE, 2);
    rig.cycle();
    EXPECT_EQ(1U, startupFlow(false)) << "leaving the modes withdraws the alarm";
}

// Nothing calls the pump control here: the tests change the items, cycle the rig and read the
// recorded commands. That is why the pointer from the rig is not kept.
class LubePumpTest : public ::testing::Test {
protected:
    LubePumpTest()
    {
        kmtest::presetItems({{DBI_HYDDRIVE_RUNNING, false},
                             {DBI_THRUST_MOTOR_RUNNING, false},
                             {DBI_EMERGENCY_STOP_ACTIVATED, false}});
        rig.make<LubePumpControl>([this] {
            return new LubePumpControl(&commands, rig.boolPoint(DBI_HYDDRIVE_RUNNING),
                                       rig.boolPoint(DBI_THRUST_MOTOR_RUNNING),
                                       rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED));
        });
        rig.cycle();
    }
    // Returns the commands since the previous call, as it copies and clears the list within one
    // context task. The copies are strings because comparing the recorded char pointers would
    // compare addresses and not text.
    std::vector<std::string> calls()
    {
        std::vector<std::string> out;
        rig.onContext([&] {
            for (const char* c : commands.calls) {
                out.emplace_back(c);
            }
            commands.calls.clear();
        });
        return out;
    }

    RecordingCommands commands;
    kmtest::MachineCycleRig rig;
};

TEST_F(LubePumpTest, BothRunningStartsEitherStoppingStops)
{
    // Drops whatever the construction and its cycle have recorded, so that the checks below see
    // only their own commands.
    calls();
    rig.setBool(DBI_HYDDRIVE_RUNNING, true);
    rig.cycle();
    EXPECT_TRUE(calls().empty()) << "the thrust motor is not running";
    rig.setBool(DBI_THRUST_MOTOR_RUNNING, true);
    rig.cycle();
    // The order matters: the request is set before the start and, on stopping, withdrawn before
    // the stop. The inner parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ((std::vector<std::string>{"run", "start0"}), calls());
    rig.setBool(DBI_HYDDRIVE_RUNNING, false);
    rig.cycle();
    EXPECT_EQ((std::vector<std::string>{"norun", "stop"}), calls());
    // The thrust motor has kept running, so this single change makes both run again and starts the
    // pump.
    rig.setBool(DBI_HYDDRIVE_RUNNING, true);
    rig.cycle();
    EXPECT_EQ((std::vector<std::string>{"run", "start0"}), calls());
    rig.setBool(DBI_THRUST_MOTOR_RUNNING, false);
    rig.cycle();
    EXPECT_EQ((std::vector<std::string>{"norun", "stop"}), calls());
}

// Neither motor runs in this test, so the stop commands come from the change of the emergency stop
// item alone, once for each direction.
TEST_F(LubePumpTest, TheEmergencyStopEitherWayStops)
{
    calls();
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    rig.cycle();
    EXPECT_EQ((std::vector<std::string>{"norun", "stop"}), calls());
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
    rig.cycle();
    EXPECT_EQ((std::vector<std::string>{"norun", "stop"}), calls()) << "the release stops too";
}

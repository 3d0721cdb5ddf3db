// The air compressor machine on a real sync context with the machine's
// items and the real load valve: the start delay, the load control between
// the thresholds, over-temperature, the stops and load-valve user 5.
#include "Misc/KMCompressorFsm.h"

#include <functional>

#include <gtest/gtest.h>

#include "DrillTest/RecordingEventReport.h"
#include "KMInterface/KMItemIds.h"
#include "Misc/LoadValve.h"
#include "Misc/MiscEventIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "QuorSystem/MotorControlEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigLoadValve.h"

namespace {

using namespace kalder::misc;
using Report = rb::test::RecordingEventReport;

// Fixture that runs the compressor machine with a real load valve. Tests change items or advance
// the rig's time, then compare the state, the two outputs, the load-valve request and the
// temperature reports. The report is declared before the rig, so it outlives it, and the start
// delay given to the machine is 5000 ms.
class KMCompressorFsmTest : public ::testing::Test {
protected:
    KMCompressorFsmTest()
    {
        const std::int32_t falseItems[] = {DBI_EMERGENCY_STOP_ACTIVATED, DBI_KM_COMMON_FORCED_OUTPUT,
                                           DBI_THRUST_MOTOR_RUNNING, DBI_OUT_R_AIR_COMPRESSOR,
                                           DBI_OUT_R_AIR_COMPRESSOR_LOAD};
        kmtest::presetEach(falseItems, false);
        // Starting point: activated, temperature normal and the pressure of 7.0 between the
        // thresholds 6.0 and 8.0. The temperature input is true when normal and false for
        // over-temperature. Only the running thrust motor is lacking for a start.
        kmtest::presetItems({{DBI_COMPRESSOR_ACTIVATED, true},
                             {DBI_INP_V_AIR_COMPRESSOR_TEMP_ALARM, true},
                             {DBI_COMPRESSOR_PRESSURE_LOW_START, 6.0},
                             {DBI_COMPRESSOR_PRESSURE_HIGH_STOP, 8.0},
                             {DBI_INP_V_AIR_PRESSURE, 7.0},
                             {DBI_CARRIER_HYD_PUMP_LOAD_CURRENT, 700}});
        // The load valve comes first because the compressor machine takes its pointer in the
        // constructor.
        valve = misctest::makeRigLoadValve(rig);
        fsm = rig.make<KMCompressorFsm>([this] {
            return new KMCompressorFsm(
                rig.events(), rig.timers(), valve, rig.boolPoint(DBI_COMPRESSOR_ACTIVATED),
                rig.floatPoint(DBI_INP_V_AIR_PRESSURE), rig.floatPoint(DBI_COMPRESSOR_PRESSURE_LOW_START),
                rig.floatPoint(DBI_COMPRESSOR_PRESSURE_HIGH_STOP), rig.boolPoint(DBI_OUT_R_AIR_COMPRESSOR),
                rig.boolPoint(DBI_OUT_R_AIR_COMPRESSOR_LOAD), rig.boolPoint(DBI_INP_V_AIR_COMPRESSOR_TEMP_ALARM),
                rig.boolPoint(DBI_THRUST_MOTOR_RUNNING), rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), 5000, &report);
        });
        // Makes the load valve's update part of the rig's cycle, since the rig is not told of it
        // elsewhere in this fixture.
        rig.setCycle([this] { valve->update(); });
        rig.cycle();
    }

    bool in(const char* name) const { return fsm->isInState(fsm->stateNamed(name)); }
    bool compressorOn() { return rig.getBool(DBI_OUT_R_AIR_COMPRESSOR); }
    bool loaded() { return rig.getBool(DBI_OUT_R_AIR_COMPRESSOR_LOAD); }
    // Counts the over-temperature reports by direction: true for raised, false for cleared.
    // Comparing both counts shows whether a report was repeated or left standing.
    std::size_t guardReports(bool state) const
    {
        return report.count(Report::stateReport(kEvTempAirCompressorGuard, state));
    }
    // Thrust motor started, the start delay over: running unloaded.
    void running()
    {
        // The ASSERT below leaves just this helper when it fails; gtest does not end the calling
        // test with it.
        rig.setBool(DBI_THRUST_MOTOR_RUNNING, true);
        rig.advance(5000);
        ASSERT_TRUE(in("KMCUnloaded"));
    }

    DataBaseAccess& db = kmtest::machineDatabase();
    Report report;
    kmtest::MachineCycleRig rig;
    LoadValve* valve = nullptr;
    KMCompressorFsm* fsm = nullptr;
};

} // namespace

TEST_F(KMCompressorFsmTest, TheTypicalCourse)
{
    EXPECT_TRUE(in("KMCInit")) << "activated, but the thrust motor is not running";

    // One row of the course: an action and what must hold one cycle later. Rows build on the state
    // left by the row before, so they cannot be reordered or dropped singly.
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* state;
        bool compressor;
        bool load;
        bool user5;
    };
    // The pressure rows fix both comparisons as strict: 6.0 does not load but 5.9 does, and 8.0
    // does not unload but 8.1 does. In the overlap row 8.1 lies above the high stop of 8.0 and
    // below the new low start of 9.0, and loading wins.
    const Step steps[] = {
        {"the thrust motor starts", [this] { rig.setBool(DBI_THRUST_MOTOR_RUNNING, true); }, "KMCStartDelay", false,
         false, false},
        {"1 ms before the delay", [this] { rig.advance(4999); }, "KMCStartDelay", false, false, false},
        {"the delay is over", [this] { rig.advance(1); }, "KMCUnloaded", true, false, true},
        {"at the low start pressure", [this] { rig.setFloat(DBI_INP_V_AIR_PRESSURE, 6.0); }, "KMCUnloaded", true,
         false, true},
        {"below it", [this] { rig.setFloat(DBI_INP_V_AIR_PRESSURE, 5.9); }, "KMCLoaded", true, true, true},
        {"between the thresholds", [this] { rig.setFloat(DBI_INP_V_AIR_PRESSURE, 7.0); }, "KMCLoaded", true, true,
         true},
        {"at the high stop pressure", [this] { rig.setFloat(DBI_INP_V_AIR_PRESSURE, 8.0); }, "KMCLoaded", true, true,
         true},
        {"above it", [this] { rig.setFloat(DBI_INP_V_AIR_PRESSURE, 8.1); }, "KMCUnloaded", true, false, true},
        {"the thresholds overlap: low start wins", [this] { rig.setFloat(DBI_COMPRESSOR_PRESSURE_LOW_START, 9.0); },
         "KMCLoaded", true, true, true},
        {"the thrust motor stops", [this] { rig.setBool(DBI_THRUST_MOTOR_RUNNING, false); }, "KMCInit", false, false,
         false},
        {"and runs again: a new start delay", [this] { rig.setBool(DBI_THRUST_MOTOR_RUNNING, true); },
         "KMCStartDelay", false, false, false},
        {"the operator deactivates", [this] { rig.setBool(DBI_COMPRESSOR_ACTIVATED, false); }, "KMCInit", false,
         false, false},
        {"the first delay's expiry is dropped", [this] { rig.advance(5000); }, "KMCInit", false, false, false},
        {"activated again", [this] { rig.setBool(DBI_COMPRESSOR_ACTIVATED, true); }, "KMCStartDelay", false, false,
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        rig.cycle();
        EXPECT_TRUE(in(step.state));
        EXPECT_EQ(step.compressor, compressorOn());
        EXPECT_EQ(step.load, loaded());
        EXPECT_EQ(step.user5, valve->isRequested(KMCompressorFsm::kLoadValveUser));
    }
    // Nothing in the normal course, stops included, may leave an event report.
    EXPECT_EQ(0U, report.reports().size());
}

TEST_F(KMCompressorFsmTest, AnExpiryOfAnEarlierDelayEndsALaterOne)
{
    rig.setBool(DBI_THRUST_MOTOR_RUNNING, true);
    rig.advance(3000);
    // Deactivating does not cancel the running delay. The first one began at 0 ms and the second
    // at 3000 ms, so the expiry at 5000 ms is the first one's, and it ends the second wait 3000 ms
    // early.
    rig.setBool(DBI_COMPRESSOR_ACTIVATED, false);
    rig.setBool(DBI_COMPRESSOR_ACTIVATED, true);
    ASSERT_TRUE(in("KMCStartDelay"));
    rig.advance(2000);
    EXPECT_TRUE(in("KMCUnloaded")) << "2000 ms after the second start";
    EXPECT_TRUE(compressorOn());
}

TEST_F(KMCompressorFsmTest, WithBothThresholdsZeroTheCompressorRunsUnloaded)
{
    rig.setFloat(DBI_COMPRESSOR_PRESSURE_LOW_START, 0.0);
    rig.setFloat(DBI_COMPRESSOR_PRESSURE_HIGH_STOP, 0.0);
    running();
    // A pressure of 0.0 is not below a low start of 0.0, so the loading condition is not met even
    // with no pressure at all.
    rig.setFloat(DBI_INP_V_AIR_PRESSURE, 0.0);
    rig.cycle(3);
    EXPECT_TRUE(in("KMCUnloaded"));
    EXPECT_FALSE(loaded());
}

TEST_F(KMCompressorFsmTest, OverTemperatureTakesTheCompressorOffUntilTheTemperatureIsNormal)
{
    running();
    rig.setFloat(DBI_INP_V_AIR_PRESSURE, 5.0);
    ASSERT_TRUE(in("KMCLoaded"));
    // Over-temperature and a pressure above the high stop in one cycle: the
    // unload comes first.
    db.setFloat(kmtest::machineItem(DBI_INP_V_AIR_PRESSURE), 9.0);
    // False stands for over-temperature. The pressure above went straight into the database,
    // because a write through the rig was already enough to change the state earlier in this test;
    // this way both conditions are met together.
    rig.setBool(DBI_INP_V_AIR_COMPRESSOR_TEMP_ALARM, false);
    rig.cycle();
    EXPECT_TRUE(in("KMCHighTemp"));
    EXPECT_FALSE(compressorOn());
    EXPECT_FALSE(loaded());
    EXPECT_FALSE(valve->isRequested(KMCompressorFsm::kLoadValveUser));
    EXPECT_EQ(1U, guardReports(true));
    // Further cycles in the same state must not raise the report again.
    rig.cycle(3);
    EXPECT_EQ(1U, guardReports(true)) << "reported once";

    rig.setBool(DBI_INP_V_AIR_COMPRESSOR_TEMP_ALARM, true);
    rig.cycle();
    EXPECT_TRUE(in("KMCStartDelay")) << "restarts through the start delay";
    EXPECT_EQ(1U, guardReports(false));
    // The return to normal does not switch the compressor on at once; the full 5000 ms have to
    // pass again.
    rig.advance(5000);
    EXPECT_TRUE(compressorOn());
}

TEST_F(KMCompressorFsmTest, AStartReturnsToHighTemperatureThroughTheShallowHistory)
{
    running();
    rig.setBool(DBI_INP_V_AIR_COMPRESSOR_TEMP_ALARM, false);
    rig.cycle();
    ASSERT_TRUE(in("KMCHighTemp"));
    // The machine is stopped while in KMCHighTemp, so that is the substate the history remembers
    // for the next start.
    rig.setBool(DBI_COMPRESSOR_ACTIVATED, false);
    EXPECT_TRUE(in("KMCInit"));
    EXPECT_EQ(1U, guardReports(false)) << "leaving KMCActive clears the report";

    // The temperature is normal again before the restart, yet the history still leads into
    // KMCHighTemp. Entering it raises the second report, and the following cycle sees the normal
    // input, clears the report and goes on to the start delay.
    rig.setBool(DBI_INP_V_AIR_COMPRESSOR_TEMP_ALARM, true);
    rig.setBool(DBI_COMPRESSOR_ACTIVATED, true);
    rig.cycle();
    EXPECT_TRUE(in("KMCStartDelay")) << "entered KMCHighTemp again, and the next cycle went on";
    EXPECT_EQ(2U, guardReports(true));
    EXPECT_EQ(2U, guardReports(false));
}

TEST_F(KMCompressorFsmTest, OverTemperatureWhileOffIsSeenAtTheFirstCycleAfterAStart)
{
    // The temperature is not watched while the compressor is off, so two cycles with the alarm
    // give no report.
    rig.setBool(DBI_INP_V_AIR_COMPRESSOR_TEMP_ALARM, false);
    rig.cycle(2);
    EXPECT_EQ(0U, guardReports(true));
    rig.setBool(DBI_THRUST_MOTOR_RUNNING, true);
    rig.cycle();
    EXPECT_TRUE(in("KMCHighTemp"));
    EXPECT_EQ(1U, guardReports(true));
    // The start delay was begun when the thrust motor started and left after one cycle. Its time
    // runs out here, in a state that must not react to it.
    rig.advance(5000);
    EXPECT_FALSE(compressorOn()) << "the pending delay's expiry is dropped in KMCHighTemp";
}

TEST_F(KMCompressorFsmTest, AnEmergencyStopClearsTheActivation)
{
    running();
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    EXPECT_TRUE(in("KMCInit"));
    EXPECT_FALSE(compressorOn());
    EXPECT_FALSE(valve->isRequested(KMCompressorFsm::kLoadValveUser));

    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
    // Stopping and starting the thrust motor would normally begin a new start delay, as in the
    // typical course. Here it does not, because the emergency stop took the activation away.
    rig.setBool(DBI_THRUST_MOTOR_RUNNING, false);
    rig.setBool(DBI_THRUST_MOTOR_RUNNING, true);
    EXPECT_TRUE(in("KMCInit")) << "not activated since the emergency stop";

    // Writing false first makes the following true a change, whatever the item held after the
    // emergency stop.
    rig.setBool(DBI_COMPRESSOR_ACTIVATED, false);
    rig.setBool(DBI_COMPRESSOR_ACTIVATED, true);
    EXPECT_TRUE(in("KMCStartDelay"));
}

TEST_F(KMCompressorFsmTest, AStopDuringTheStartDelayNeverSwitchesTheCompressorOn)
{
    rig.setBool(DBI_THRUST_MOTOR_RUNNING, true);
    rig.advance(1000);
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    // The stop came 1000 ms into the delay, so these 5000 ms take in the moment, 4000 ms later,
    // when the delay would have ended.
    rig.advance(5000);
    EXPECT_TRUE(in("KMCInit"));
    EXPECT_FALSE(compressorOn());
    EXPECT_FALSE(valve->isRequested(KMCompressorFsm::kLoadValveUser));
}

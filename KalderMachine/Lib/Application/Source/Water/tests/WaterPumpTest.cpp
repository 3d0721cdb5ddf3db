// The water pump machine and its data on a real sync context: the course of
// a start, the pressure limits, the time-outs, the emergency stop and the
// pump-current keys.
#include <gtest/gtest.h>

#include "QuorSystem/AutoEvents.h"
#include "WaterTestRig.h"

namespace {

using namespace kalder::water;
using watertest::WaterRigTest;

// Both helpers build on each other and on auxiliaryReady(): a test calls one of them once, at its
// start, and then drives the pump from state 3 or state 5.
class WaterPumpTest : public WaterRigTest {
protected:
    // Enabled by the key, idle (3).
    void enabled()
    {
        // The key is accepted only once the auxiliary system is ready; pressed earlier it leaves
        // the pump in 1. No cycle follows the press, so publishing the key must by itself bring
        // the pump to 3.
        auxiliaryReady();
        press(EvWaterpumpOnOffPressed::prototype());
        ASSERT_EQ(3, stateId());
    }
    // Started by the service water and running with pressure (5).
    void running()
    {
        enabled();
        // The preset pressure after the pump is 0.0, so the cycle takes the pump to 4, where it
        // waits for pressure. Setting 6.0, between the limits 2.0 and 30.0, must then give 5
        // without another cycle. Both items keep their values, so a later key press in the same
        // test starts the pump again.
        rig.setBool(DBI_INP_V_SERVICE_WATER_FLOW_ON, true);
        rig.cycle();
        rig.setFloat(DBI_INP_V_WATER_PRESSURE_AFTER_PUMP, 6.0);
        ASSERT_EQ(5, stateId());
    }
};

} // namespace

TEST_F(WaterPumpTest, TheCourseOfAPumpStart)
{
    EXPECT_EQ(1, stateId()) << "built in SWaterPumpConditionsOk";
    EXPECT_EQ(-1, leds.state(WaterPumpFsmData::kPumpKeyLed)) << "the LED is untouched";

    // One row is an action and what must hold after the cycle that follows it. The parent is a
    // state name checked with inState(), and loadUser4 tells whether the pump holds its request at
    // the load valve. A led99 of -1 means that the LED has not been touched yet, 0 that it is off.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::int32_t state;
        const char* parent;
        std::int32_t output;
        bool loadUser4;
        long led99;
    };
    // The rows are one continuous course, so each starts from the state and items left by the row
    // before, and moving or removing one changes the later expectations. The output 500 is the
    // preset pump current; after the row that sets 650, the next start uses 650 too.
    const Step steps[] = {
        {"the key does nothing before the usage is ok", [this] { press(EvWaterpumpOnOffPressed::prototype()); }, 1,
         "SWaterPumpNormalMode", 0, false, -1},
        {"usage ok", [this] { auxiliaryReady(); }, 7, "SWaterPumpButtonDisabled", 0, false, -1},
        {"the key enables", [this] { press(EvWaterpumpOnOffPressed::prototype()); }, 3, "SWaterPumpButtonEnabled", 0,
         false, 1},
        {"service water wanted", [this] { rig.setBool(DBI_INP_V_SERVICE_WATER_FLOW_ON, true); }, 4,
         "SWaterPumpButtonEnabled", 500, true, 1},
        {"pressure after the pump", [this] { rig.setFloat(DBI_INP_V_WATER_PRESSURE_AFTER_PUMP, 6.0); }, 5,
         "SWaterPumpButtonEnabled", 500, true, 1},
        {"a new pump current", [this] { rig.setLong(DBI_WATER_PUMP_CURRENT, 650); }, 5, "SWaterPumpButtonEnabled",
         650, true, 1},
        {"no water wanted", [this] { rig.setBool(DBI_INP_V_SERVICE_WATER_FLOW_ON, false); }, 3,
         "SWaterPumpButtonEnabled", 0, false, 1},
        {"wanted again, the pressure still there", [this] { rig.setBool(DBI_INP_V_SERVICE_WATER_FLOW_ON, true); },
         5, "SWaterPumpButtonEnabled", 650, true, 1},
        {"pressure after the pump at the minimum", [this] { rig.setFloat(DBI_INP_V_WATER_PRESSURE_AFTER_PUMP, 2.0); },
         8, "SWaterPumpButtonDisabled", 0, false, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        rig.cycle();
        EXPECT_EQ(step.state, stateId());
        EXPECT_TRUE(inState(step.parent));
        EXPECT_EQ(step.output, pumpOutput());
        EXPECT_EQ(step.loadUser4, loadValve->isRequested(4));
        EXPECT_EQ(step.led99, leds.state(WaterPumpFsmData::kPumpKeyLed));
    }
    // The last row has just aborted the pump in 8: the low pressure is reported as set, and is not
    // withdrawn while the pump stays there.
    EXPECT_EQ(1U, reportsOf(kEvWaterPressureLow, true));
    EXPECT_EQ(0U, reportsOf(kEvWaterPressureLow, false));

    // Service water is still wanted from the table, so one key press and one cycle go from 8 right
    // through to 5. Leaving the abort withdraws both pressure reports, although only the low one
    // was set.
    rig.setFloat(DBI_INP_V_WATER_PRESSURE_AFTER_PUMP, 6.0);
    press(EvWaterpumpOnOffPressed::prototype());
    rig.cycle();
    EXPECT_EQ(5, stateId()) << "enabled again and started at once";
    EXPECT_EQ(1U, reportsOf(kEvWaterPressureLow, false)) << "leaving the abort";
    EXPECT_EQ(1U, reportsOf(kEvWaterPressureHigh, false));
    // The same cycle must also bring the load current, preset to 700, to the load output, because
    // the valve is updated after the water manager.
    EXPECT_EQ(rig.getLong(DBI_CARRIER_HYD_PUMP_LOAD_CURRENT), rig.getLong(DBI_OUT_R_CARRIER_HYD_PUMP_LOAD));

    // Output, load request and LED are checked without a cycle, so the key press alone has to
    // switch them all off.
    press(EvWaterpumpOnOffPressed::prototype());
    EXPECT_EQ(7, stateId()) << "the key stops";
    EXPECT_EQ(0, pumpOutput());
    EXPECT_FALSE(loadValve->isRequested(4));
    EXPECT_EQ(0, leds.state(WaterPumpFsmData::kPumpKeyLed));
}

TEST_F(WaterPumpTest, ThePressureMustBeAboveTheMinimum)
{
    auxiliaryReady();
    // The limit itself counts as too low: 2.0 against a minimum of 2.0 refuses the key and
    // reports, while 2.1 is enough.
    rig.setFloat(DBI_INP_V_WATER_PRESSURE_BEFORE_PUMP, 2.0);
    press(EvWaterpumpOnOffPressed::prototype());
    EXPECT_EQ(7, stateId()) << "at exactly the minimum the key does not enable";
    EXPECT_EQ(1U, reportsOf(kEvWaterPressureLow, true));

    rig.setFloat(DBI_INP_V_WATER_PRESSURE_BEFORE_PUMP, 2.1);
    press(EvWaterpumpOnOffPressed::prototype());
    EXPECT_EQ(3, stateId());
    rig.setFloat(DBI_INP_V_WATER_PRESSURE_BEFORE_PUMP, 2.0);
    rig.cycle();
    EXPECT_EQ(8, stateId()) << "the pressure before the pump fell to the minimum while enabled";
    // One report comes from the refused key, the second from the abort out of 3.
    EXPECT_EQ(2U, reportsOf(kEvWaterPressureLow, true));
}

TEST_F(WaterPumpTest, TheLowPressureTimeOutAbortsAStartAndBelongsToThatStart)
{
    enabled();
    // The pressure after the pump stays at its preset 0.0 throughout, so a start can only wait in
    // 4 until its time-out.
    rig.setBool(DBI_INP_V_SERVICE_WATER_FLOW_ON, true);
    rig.cycle();
    ASSERT_EQ(4, stateId());
    rig.advance(1000);
    press(EvWaterpumpOnOffPressed::prototype()); // stopped one second into the start
    press(EvWaterpumpOnOffPressed::prototype());
    rig.cycle();
    ASSERT_EQ(4, stateId()) << "started again";
    // The first start would time out 3000 ms after it began, which is 2000 ms after the second. At
    // 2500 ms that moment has passed, so a timer left over from the first start would already show
    // as 8.
    rig.advance(2500, 500);
    EXPECT_EQ(4, stateId()) << "the first start's time-out is gone";
    rig.advance(500);
    EXPECT_EQ(8, stateId()) << "the second start's own time-out, 3000 ms after it";
    EXPECT_EQ(0, pumpOutput());
}

TEST_F(WaterPumpTest, TheHighPressureTimeOutAbortsAndIsCancelledWithTheEnabledPump)
{
    running();
    // The maximum is 30.0. Had the time-out been armed at that value, these 3000 ms would have
    // ended in 8.
    rig.setFloat(DBI_INP_V_WATER_PRESSURE_AFTER_PUMP, 30.0);
    rig.advance(3000, 1000);
    EXPECT_EQ(5, stateId()) << "at the maximum nothing is armed";
    // Only a pressure above the maximum starts the 3000 ms: after 2999 the pump still runs, and
    // the next millisecond aborts it.
    rig.setFloat(DBI_INP_V_WATER_PRESSURE_AFTER_PUMP, 31.0);
    rig.advance(2999, 1000);
    EXPECT_EQ(5, stateId());
    rig.advance(1);
    EXPECT_EQ(8, stateId());
    EXPECT_EQ(0, pumpOutput());
    const std::vector<Report::Report> reports = report.reports();
    // back() on an empty vector is undefined, so the test has to stop here if nothing was
    // reported.
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(Report::stateReport(kEvWaterPressureHigh, true), reports.back());

    // Armed, then the pump is stopped by the key before the time-out.
    report.clear();
    // The first half left a high pressure report behind; without clearing it the final count of 0
    // could not hold. The pressure must also be back below the maximum before the pump is started
    // again out of 8.
    rig.setFloat(DBI_INP_V_WATER_PRESSURE_AFTER_PUMP, 6.0);
    press(EvWaterpumpOnOffPressed::prototype());
    rig.cycle();
    ASSERT_EQ(5, stateId());
    rig.setFloat(DBI_INP_V_WATER_PRESSURE_AFTER_PUMP, 31.0);
    rig.cycle();
    press(EvWaterpumpOnOffPressed::prototype());
    ASSERT_EQ(7, stateId());
    // 4000 ms is well past the 3000 ms time-out, so one that outlived the stop would have reported
    // by now.
    rig.advance(4000, 1000);
    EXPECT_EQ(0U, reportsOf(kEvWaterPressureHigh, true)) << "no high pressure for a stopped pump";
}

TEST_F(WaterPumpTest, AnEmergencyStopSwitchesThePumpOffUntilItIsReleased)
{
    running();
    // No cycle runs before the checks: the change of the item itself must stop the pump, whatever
    // the manager does later.
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    EXPECT_EQ(9, stateId());
    EXPECT_EQ(0, pumpOutput());
    EXPECT_FALSE(loadValve->isRequested(4));
    EXPECT_EQ(0, leds.state(WaterPumpFsmData::kPumpKeyLed));
    press(EvWaterpumpOnOffPressed::prototype());
    EXPECT_EQ(9, stateId()) << "no key while stopped";

    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
    rig.cycle();
    EXPECT_EQ(7, stateId()) << "back through the start-up conditions, waiting for the key";
    EXPECT_EQ(0, pumpOutput());
    // Service water and the 6.0 after the pump are unchanged since running(), so the key and one
    // cycle lead straight to 5.
    press(EvWaterpumpOnOffPressed::prototype());
    rig.cycle();
    EXPECT_EQ(5, stateId()) << "the service water is still wanted";
}

TEST_F(WaterPumpTest, StopBailingStopsAnEnabledPumpOnly)
{
    auxiliaryReady();
    // The pump is in 7 here, not enabled, and the event must leave it there. The second event
    // meets a pump the key has just enabled and must take it from 3 back to 7.
    rig.publish(boost::intrusive_ptr<zel::events::Event>(new rb::EvStopBailing(false)));
    EXPECT_EQ(7, stateId());
    press(EvWaterpumpOnOffPressed::prototype());
    rig.publish(boost::intrusive_ptr<zel::events::Event>(new rb::EvStopBailing(true)));
    EXPECT_EQ(7, stateId());
}

TEST_F(WaterPumpTest, ThePumpCurrentKeysStepAtOnceThenAfter800AndEvery160Ms)
{
    // The auxiliary system is not started here, so the keys must change the current even while the
    // pump is still in 1. The first step of 5 comes with the press: 500 becomes 505.
    press(EvWaterFlowIncreasePressed::prototype());
    EXPECT_EQ(505, rig.getLong(DBI_WATER_PUMP_CURRENT));
    EXPECT_EQ(1, leds.state(WaterPumpFsmData::kIncreaseKeyLed));
    struct Step {
        std::uint32_t advanceMs;
        std::int32_t current;
    };
    // The times add up from the press: 505 until 799 ms, 510 at 800, still 510 at 959, 515 at 960,
    // 520 at 1120 and 525 at 1280.
    const Step steps[] = {{799, 505}, {1, 510}, {159, 510}, {1, 515}, {160, 520}, {160, 525}};
    for (const Step& step : steps) {
        rig.advance(step.advanceMs);
        EXPECT_EQ(step.current, rig.getLong(DBI_WATER_PUMP_CURRENT)) << step.advanceMs;
    }
    press(EvWaterFlowIncreaseReleased::prototype());
    rig.advance(1000, 160);
    EXPECT_EQ(525, rig.getLong(DBI_WATER_PUMP_CURRENT));
    EXPECT_EQ(0, leds.state(WaterPumpFsmData::kIncreaseKeyLed));

    struct Limit {
        std::int32_t start;
        const boost::intrusive_ptr<zel::events::Event>& press;
        const boost::intrusive_ptr<zel::events::Event>& release;
        std::int32_t afterPress;
        std::int32_t afterRepeat;
    };
    // The current stays within 0 to 1500. From 1495 one step reaches 1500 and the repeat adds
    // nothing; from 3 a step of 5 would give -2 and ends at 0.
    const Limit limits[] = {
        {1495, EvWaterFlowIncreasePressed::prototype(), EvWaterFlowIncreaseReleased::prototype(), 1500, 1500},
        {1500, EvWaterFlowDecreasePressed::prototype(), EvWaterFlowDecreaseReleased::prototype(), 1495, 1490},
        {3, EvWaterFlowDecreasePressed::prototype(), EvWaterFlowDecreaseReleased::prototype(), 0, 0}};
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.start);
        rig.setLong(DBI_WATER_PUMP_CURRENT, limit.start);
        press(limit.press);
        EXPECT_EQ(limit.afterPress, rig.getLong(DBI_WATER_PUMP_CURRENT));
        rig.advance(800);
        EXPECT_EQ(limit.afterRepeat, rig.getLong(DBI_WATER_PUMP_CURRENT));
        // Without the release the key would go on repeating into the next case and change its
        // start value.
        press(limit.release);
    }

    // With the second function held the press changes nothing, the release
    // still puts the LED out.
    rig.setLong(DBI_WATER_PUMP_CURRENT, 500);
    rig.setBool(DBI_RB_SECOND_FUNCTION_PRESSED, true);
    // The LED is already off from the decrease cases above, so its state could not show an extra
    // switch-off; the number of calls does.
    const int ledCalls = leds.calls(WaterPumpFsmData::kDecreaseKeyLed);
    press(EvWaterFlowDecreasePressed::prototype());
    rig.advance(1000, 200);
    EXPECT_EQ(500, rig.getLong(DBI_WATER_PUMP_CURRENT));
    EXPECT_EQ(ledCalls, leds.calls(WaterPumpFsmData::kDecreaseKeyLed));
    EXPECT_EQ(2, parts->pumpData->buttonState());
    press(EvWaterFlowDecreaseReleased::prototype());
    EXPECT_EQ(0, leds.state(WaterPumpFsmData::kDecreaseKeyLed));
    EXPECT_EQ(0, parts->pumpData->buttonState());
}

TEST_F(WaterPumpTest, ANewCurrentSwitchesAStoppedPumpOffAgain)
{
    auxiliaryReady();
    // The output of a stopped pump is already 0, so 77 is planted to prove that the new current
    // really writes 0, rather than 600 or nothing.
    rig.setLong(DBI_OUT_R_WATER_PUMP_PRES_CURR, 77);
    rig.setLong(DBI_WATER_PUMP_CURRENT, 600);
    EXPECT_EQ(0, pumpOutput());
    EXPECT_FALSE(loadValve->isRequested(4));
}

// The water manager with its cleaning mode, bailing, the oil-cooling dump
// valve and the muck-chute water, built by createWaterManager on a real
// sync context over the machine's items.
#include <cmath>

#include <boost/mpl/vector.hpp>

#include <gtest/gtest.h>

#include "QuorSystem/AutoEvents.h"
#include "QuorSystem/RBSystemEvents.h"
#include "ZelBasicTest/FailedChecks.h"
#include "WaterTestRig.h"
#include "Water/FlowRegulator.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/MultiEventSubscription.h"

namespace {

using namespace kalder::water;
using watertest::WaterRigTest;

using CycleEventTypes = boost::mpl::vector<EvExecute, EvExecuteLevel_2, EvExecuteLevel_3>;

// Counts the cycle events that reach the event service.
class CycleEventCounter : public zel::events::EventHandler<CycleEventTypes> {
public:
    using EventHandler::handle;
    // Each handler only counts, so the counter does not influence the cycle it observes.
    void handle(const EvExecute&) override { ++execute; }
    void handle(const EvExecuteLevel_2&) override { ++level2; }
    void handle(const EvExecuteLevel_3&) override { ++level3; }
    // Atomic, since the events are handled on the sync context while the test body reads the
    // counts.
    std::atomic<int> execute{0};
    std::atomic<int> level2{0};
    std::atomic<int> level3{0};
};

// Shortcuts over the rig for the three outputs these components write and for the conditions that
// several tests need.
class WaterComponentsTest : public WaterRigTest {
protected:
    std::int32_t bailingOutput() { return rig.getLong(DBI_OUT_R_BAILING_WATER); }
    bool cooling() { return rig.getBool(DBI_OUT_R_HEAT_EXCHANGER_WATER_COOLING); }
    bool muckWater() { return rig.getBool(DBI_OUT_R_MUCK_SHUTE_CLEANING); }
    void upAndRunning() { rig.publish(rb::EvSystemUpAndRunning::prototype()); }
    // Sets three of the four automatic conditions and runs a cycle. The fourth,
    // DBI_WATER_AUTO_MUCK_CHUTE, keeps the value it has in the rig and must be true for the water
    // to run.
    void setAutoMuckCondition(bool on)
    {
        rig.setBool(DBI_DRILLING_ACTIVE, on);
        rig.setBool(DBI_KM_DRILL_DIRECTION_UPWARDS, on);
        rig.setBool(DBI_INP_R_MUCK_SHUTE_CLOSED, on);
        rig.cycle();
    }
    // Bailing on in the regulated or the manual kind, the second function
    // and the increase key held with a wanted flow of 300, one cycle run.
    void bailWithTheIncreaseKeyHeld(bool regulated)
    {
        rig.setBool(DBI_WATER_BAILING_AUTO_REGULATE, regulated);
        // The flow keys act on bailing only while the second function is pressed, so this has to
        // come before the increase key.
        rig.setBool(DBI_RB_SECOND_FUNCTION_PRESSED, true);
        press(EvButtonBailingWaterPressed::prototype());
        rig.setLong(DBI_WATER_WANTED_BAILING_FLOW, 300);
        press(EvWaterFlowIncreasePressed::prototype());
        rig.cycle();
    }
    // Back from bailWithTheIncreaseKeyHeld: the increase key released,
    // bailing off, the second function off, 10 s for the valve's travel and
    // the wanted flow back to 100.
    void stopBailingWithTheIncreaseKeyReleased()
    {
        press(EvWaterFlowIncreaseReleased::prototype());
        press(EvButtonBailingWaterPressed::prototype());
        rig.setBool(DBI_RB_SECOND_FUNCTION_PRESSED, false);
        rig.advance(10000);
        rig.setLong(DBI_WATER_WANTED_BAILING_FLOW, 100);
    }
};

// A regulator of the given gains whose output is limited to -limit..limit.
FlowRegulator tunedRegulator(double sampleTimeMs, double kp, double ki, double kd, double limit)
{
    FlowRegulator regulator(sampleTimeMs);
    regulator.setKp(kp);
    regulator.setKi(ki);
    regulator.setKd(kd);
    regulator.setMinOutput(-limit);
    regulator.setMaxOutput(limit);
    return regulator;
}

} // namespace

TEST_F(WaterComponentsTest, TheThreeCycleEventsArePublishedEveryCycleAlsoInCleaningMode)
{
    // Created and registered on the sync context, the thread that also delivers the events.
    CycleEventCounter* counter = rig.make<CycleEventCounter>([this] {
        auto* made = new CycleEventCounter();
        rig.events()->addEventHandler(made);
        return made;
    });
    // The counts are compared as differences, because cycles may have run before this point.
    const int before = counter->execute.load();
    rig.cycle(3);
    EXPECT_EQ(3, counter->execute.load() - before);
    upAndRunning();
    rig.setBool(DBI_WATER_ACTIVATE_CLEANING_MODE, true);
    ASSERT_TRUE(manager->isCleaningMode());
    // New start values for the second half: the manager has to go on publishing the events
    // although the components rest in cleaning mode.
    const int inCleaning = counter->execute.load();
    const int level2 = counter->level2.load();
    const int level3 = counter->level3.load();
    rig.cycle(2);
    EXPECT_EQ(2, counter->execute.load() - inCleaning);
    EXPECT_EQ(2, counter->level2.load() - level2);
    EXPECT_EQ(2, counter->level3.load() - level3);
    rig.setBool(DBI_WATER_ACTIVATE_CLEANING_MODE, false);
    // Unregistered before the test ends, so the event service keeps no pointer to a counter that
    // is gone.
    rig.onContext([this, counter] { rig.events()->removeEventHandler(counter); });
}

TEST_F(WaterComponentsTest, TheCleaningModeNeedsTheSystemUpAndRestoresTheComponents)
{
    rig.setBool(DBI_WATER_ACTIVATE_CLEANING_MODE, true);
    EXPECT_FALSE(manager->isCleaningMode()) << "before the system is up";
    EXPECT_EQ(0U, reportsOf(kEvWaterSystemCleaningMode, true));
    // Put back so that setting it to true further down is a change again.
    rig.setBool(DBI_WATER_ACTIVATE_CLEANING_MODE, false);

    upAndRunning();
    // Bailing on by its key, the muck-chute water and cooling off.
    press(EvButtonBailingWaterPressed::prototype());
    ASSERT_TRUE(parts->bailing->isActive());
    // Cleaning mode turns the three components round: bailing, which was on, goes off, while the
    // cooling and the muck-chute water, which were off, go on.
    rig.setBool(DBI_WATER_ACTIVATE_CLEANING_MODE, true);
    EXPECT_TRUE(manager->isCleaningMode());
    EXPECT_EQ(1U, reportsOf(kEvWaterSystemCleaningMode, true));
    EXPECT_FALSE(parts->bailing->isActive());
    EXPECT_TRUE(cooling());
    EXPECT_TRUE(muckWater());
    // No system runs and drilling is not active, so a component still making its own decision
    // would switch its output off within these cycles.
    rig.cycle(3);
    EXPECT_TRUE(cooling()) << "the components rest in cleaning mode";
    EXPECT_TRUE(muckWater());

    rig.setBool(DBI_WATER_ACTIVATE_CLEANING_MODE, false);
    EXPECT_FALSE(manager->isCleaningMode());
    // The report is raised with true on entry and taken back with false on exit, once each.
    EXPECT_EQ(1U, reportsOf(kEvWaterSystemCleaningMode, false));
    EXPECT_TRUE(parts->bailing->isActive()) << "bailing was on before";
    EXPECT_FALSE(cooling());
    EXPECT_FALSE(muckWater());

    // Bailing off before: it stays off.
    press(EvButtonBailingWaterPressed::prototype());
    rig.setBool(DBI_WATER_ACTIVATE_CLEANING_MODE, true);
    rig.setBool(DBI_WATER_ACTIVATE_CLEANING_MODE, false);
    EXPECT_FALSE(parts->bailing->isActive());
}

// Checks the proportional, integral and derivative part one at a time, with a sample time of 125
// ms, that is 0.125 s, so that the results can be worked out by hand.
TEST(FlowRegulatorTest, EdgeCases)
{
    FlowRegulator p = tunedRegulator(125, 1, 0, 0, 1);
    p.setErrorDeadband(0.5);
    // Pairs of error and output for a gain of 1. Errors up to and including 0.5 give 0; beyond
    // that the whole error counts, so 0.6 gives 0.6 and not 0.1. The limit cuts 3.0 to 1.0.
    const std::pair<double, double> proportional[] = {{0.4, 0.0}, {0.6, 0.6}, {3.0, 1.0}, {-3.0, -1.0}, {-0.5, 0.0}};
    for (const auto& c : proportional) {
        p.setError(c.first);
        p.setMeasurement(0);
        EXPECT_DOUBLE_EQ(c.second, p.step()) << c.first;
    }

    FlowRegulator i = tunedRegulator(125, 0, 1, 0, 1);
    // An error of 2 adds 2 * 0.125 = 0.25 per step. The fourth step reaches the limit of 1 and the
    // fifth stays there.
    for (double expected : {0.25, 0.5, 0.75, 1.0, 1.0}) {
        i.setError(2);
        EXPECT_DOUBLE_EQ(expected, i.step());
    }
    // The fifth step brings the sum of errors to 10, which would give 1.25. It is cut back to 8,
    // since 8 * 0.125 is exactly the limit.
    EXPECT_DOUBLE_EQ(8.0, i.getIntegralSum()) << "cut back from 10";
    i.setError(-2);
    // From the cut-back sum of 8 the error of -2 leaves 6, and 6 * 0.125 = 0.75. With the sum
    // still at 10 the output would have stayed at 1.0.
    EXPECT_DOUBLE_EQ(0.75, i.step());
    i.reset(0);
    i.setError(2);
    EXPECT_DOUBLE_EQ(0.25, i.step()) << "after a reset the sum is the new error alone";

    FlowRegulator clear = tunedRegulator(125, 2, 1, 0, 1);
    clear.setError(1);
    // The proportional part alone is 2 * 1 = 2 and already above the limit, so nothing is left for
    // the integral and its sum becomes 0.
    EXPECT_DOUBLE_EQ(1.0, clear.step());
    EXPECT_DOUBLE_EQ(0.0, clear.getIntegralSum());

    FlowRegulator d = tunedRegulator(125, 0, 0, 1, 100);
    d.setMeasurement(1);
    // The derivative works on the measurement with reversed sign: -(1 - 0) / 0.125 = -8. The same
    // measurement again gives 0.
    EXPECT_DOUBLE_EQ(-8.0, d.step()) << "the first step takes the previous measurement as 0";
    d.setMeasurement(1);
    EXPECT_DOUBLE_EQ(0.0, d.step());
}

// A result that is infinite or not a number must not reach the valve; the step gives 0 instead and
// forgets its history.
TEST(FlowRegulatorTest, ANonFiniteResultGivesZeroAndResets)
{
    FailedChecks checks;
    FlowRegulator zero = tunedRegulator(0, 0, 1, 1, 1);
    EXPECT_EQ(1U, checks.count("FlowRegulator")) << "a sample time of 0 is reported";
    zero.setError(2);
    zero.setMeasurement(1);
    // With a sample time of 0 the derivative part divides by zero, so the result is not finite.
    EXPECT_DOUBLE_EQ(0.0, zero.step());
    EXPECT_DOUBLE_EQ(0.0, zero.getIntegralSum());

    FlowRegulator nan = tunedRegulator(125, 1, 1, 0, 1);
    nan.setError(0.8);
    nan.setMeasurement(0);
    nan.step();
    nan.setMeasurement(std::nan(""));
    // Until now the derivative gain was 0. It is set here so that the bad measurement enters the
    // result, because the error is set separately and does not depend on the measurement.
    nan.setKd(1);
    EXPECT_DOUBLE_EQ(0.0, nan.step());
    EXPECT_DOUBLE_EQ(0.0, nan.getIntegralSum());
    nan.setMeasurement(0);
    nan.setError(0.8);
    // 0.8 from the proportional part plus 0.8 * 0.125 = 0.1 from the integral. The derivative adds
    // 0, which shows that the bad measurement was not kept as the previous one.
    EXPECT_DOUBLE_EQ(0.9, nan.step()) << "regulates again from a clean start";
}

// Follows one press of the key on and one off, and then checks how long the closing current is
// held.
TEST_F(WaterComponentsTest, TheBailingKeyAndTheTimedValveTravel)
{
    auxiliaryReady();
    ASSERT_EQ(parts->regulated.get(), parts->bailing->activeKind()) << "the item's default";
    press(EvButtonBailingWaterPressed::prototype());
    EXPECT_TRUE(parts->bailing->isBailingOn());
    EXPECT_EQ(1, leds.state(WaterBailing::kBailingKeyLed));
    // Equal to the wanted flow of 100, so the error is 0 and the regulator leaves the valve alone.
    rig.setFloat(DBI_INP_V_BAILING_WATER_FLOW, 100.0);
    rig.cycle();
    EXPECT_EQ(0, bailingOutput()) << "the wanted flow is reached";

    press(EvButtonBailingWaterPressed::prototype());
    EXPECT_EQ(-1200, bailingOutput()) << "closing for the travel time";
    EXPECT_TRUE(loadValve->isRequested(2));
    EXPECT_EQ(0, leds.state(WaterBailing::kBailingKeyLed));
    // One millisecond before the 10 s are over the valve is still being closed; the next
    // millisecond ends the travel and releases the load valve.
    rig.advance(9999, 2000);
    EXPECT_EQ(-1200, bailingOutput());
    rig.advance(1);
    EXPECT_EQ(0, bailingOutput());
    EXPECT_FALSE(loadValve->isRequested(2));

    // A 1.9 s travel time is one second; a second travel cancels the first.
    rig.setFloat(DBI_BAILING_CUR_OPEN_CLOSE_TIME, 1.9);
    manager->isCleaningMode();
    // Bailing is already off, yet setActive(false) starts a new closing travel.
    rig.onContext([this] { parts->bailing->setActive(false); });
    rig.advance(500);
    rig.onContext([this] { parts->bailing->setActive(false); });
    // 1100 ms after the first call, so its 1000 ms have passed. The output is still -1200 because
    // the second call, made at 500 ms, runs until 1500 ms.
    rig.advance(600);
    EXPECT_EQ(-1200, bailingOutput()) << "the first travel no longer stops the second";
    rig.advance(400);
    EXPECT_EQ(0, bailingOutput());
}

TEST_F(WaterComponentsTest, RegulatedBailingDeadBandAndCurrents)
{
    auxiliaryReady();
    press(EvButtonBailingWaterPressed::prototype());
    rig.setLong(DBI_BAILING_CUR_MAX_OPEN, 1200);
    struct Case {
        double measured;
        std::int32_t wanted;
        bool regulates;
    };
    // Band: 15 at a flow of 100, 30 at 300.
    const Case cases[] = {{100, 115, false}, {100, 116, true}, {300, 330, false}, {300, 331, true},
                          {300, 269, true},  {300, 270, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        rig.setFloat(DBI_INP_V_BAILING_WATER_FLOW, c.measured);
        rig.setLong(DBI_WATER_WANTED_BAILING_FLOW, c.wanted);
        rig.cycle();
        const std::int32_t out = bailingOutput();
        EXPECT_EQ(c.regulates, out != 0);
        EXPECT_EQ(c.regulates, loadValve->isRequested(2));
        if (c.regulates) {
            // The sign gives the direction: positive opens the valve when more flow is wanted,
            // negative closes it.
            EXPECT_EQ(c.wanted > c.measured, out > 0);
        }
    }
    // A tiny regulator output gives no current at all, while half output gives the same size in
    // both directions.
    EXPECT_EQ(0, parts->regulated->currentOf(0.0005));
    EXPECT_EQ(650, parts->regulated->currentOf(0.5));
    EXPECT_EQ(-650, parts->regulated->currentOf(-0.5));
}

TEST_F(WaterComponentsTest, FlowKeysNeedTheSecondFunctionKey)
{
    auxiliaryReady();
    // A press without the second function must change nothing, neither at once nor through a
    // repeat in the following 500 ms.
    press(EvWaterFlowIncreasePressed::prototype());
    rig.advance(500, 160);
    EXPECT_EQ(100, rig.getLong(DBI_WATER_WANTED_BAILING_FLOW)) << "without the second function";
    // Written by hand so that the 0 after the release can only come from the release itself.
    rig.setLong(DBI_OUT_R_BAILING_WATER, 300);
    press(EvWaterFlowIncreaseReleased::prototype());
    EXPECT_EQ(0, bailingOutput()) << "the release still stops the valve";

    rig.setBool(DBI_RB_SECOND_FUNCTION_PRESSED, true);
    press(EvWaterFlowIncreasePressed::prototype());
    EXPECT_EQ(105, rig.getLong(DBI_WATER_WANTED_BAILING_FLOW));
    // A repeat comes every 160 ms and adds 5: the press gave 105, two repeats give 110 and 115.
    rig.advance(160);
    rig.advance(160);
    EXPECT_EQ(115, rig.getLong(DBI_WATER_WANTED_BAILING_FLOW));
    press(EvWaterFlowDecreasePressed::prototype()); // while increase is held
    EXPECT_EQ(110, rig.getLong(DBI_WATER_WANTED_BAILING_FLOW));
    // The decrease chain takes 110 to 105. If the increase chain were still running it would add
    // its 5 and the value would stay at 110.
    rig.advance(160);
    EXPECT_EQ(105, rig.getLong(DBI_WATER_WANTED_BAILING_FLOW)) << "one repeat chain only";
    press(EvWaterFlowDecreaseReleased::prototype());
    rig.advance(480, 160);
    EXPECT_EQ(105, rig.getLong(DBI_WATER_WANTED_BAILING_FLOW));

    // The manual kind drives the valve with its current in the key's direction.
    rig.setBool(DBI_WATER_BAILING_AUTO_REGULATE, false);
    ASSERT_EQ(parts->manual.get(), parts->bailing->activeKind());
    press(EvButtonBailingWaterPressed::prototype());
    press(EvWaterFlowDecreasePressed::prototype());
    rig.cycle();
    // In the manual kind the key drives the valve with a constant current for as long as it is
    // held; repeats do not add to it.
    EXPECT_EQ(-400, bailingOutput());
    rig.advance(320, 160);
    EXPECT_EQ(-400, bailingOutput());
    press(EvWaterFlowDecreaseReleased::prototype());
    EXPECT_EQ(0, bailingOutput());
    EXPECT_FALSE(loadValve->isRequested(2));
}

TEST_F(WaterComponentsTest, SwitchingTheKindStopsTheNewKindsValve)
{
    auxiliaryReady();
    rig.setBool(DBI_WATER_BAILING_AUTO_REGULATE, false);
    EXPECT_EQ(parts->manual.get(), parts->bailing->activeKind());
    // Stands for a valve that is still being driven when the kind changes. Both kinds share this
    // output, so the switch has to bring it to 0.
    rig.setLong(DBI_OUT_R_BAILING_WATER, 500);
    rig.setBool(DBI_WATER_BAILING_AUTO_REGULATE, true);
    EXPECT_EQ(parts->regulated.get(), parts->bailing->activeKind());
    EXPECT_EQ(0, bailingOutput());
}

TEST_F(WaterComponentsTest, StopBailingActsOnlyWithItsMemberFalseWhileBailingIsOn)
{
    auxiliaryReady();
    // With bailing off the event must not start a closing travel.
    rig.publish(boost::intrusive_ptr<zel::events::Event>(new rb::EvStopBailing(false)));
    EXPECT_EQ(0, bailingOutput()) << "bailing is off";
    press(EvButtonBailingWaterPressed::prototype());
    // The same event with true is not meant for bailing and leaves it on; only false closes the
    // valve.
    rig.publish(boost::intrusive_ptr<zel::events::Event>(new rb::EvStopBailing(true)));
    EXPECT_TRUE(parts->bailing->isBailingOn());
    rig.publish(boost::intrusive_ptr<zel::events::Event>(new rb::EvStopBailing(false)));
    EXPECT_FALSE(parts->bailing->isBailingOn());
    EXPECT_EQ(-1200, bailingOutput());
}

TEST_F(WaterComponentsTest, AnEmergencyStopHoldsBothBailingKinds)
{
    auxiliaryReady();
    // Both kinds go through the same steps, so each round has to end in the state in which it
    // began.
    for (bool regulated : {true, false}) {
        SCOPED_TRACE(regulated);
        bailWithTheIncreaseKeyHeld(regulated);
        ASSERT_NE(0, bailingOutput());
        // The load valve request is demanded of the regulated kind only.
        ASSERT_TRUE(loadValve->isRequested(2) || !regulated);
        rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
        EXPECT_FALSE(loadValve->isRequested(2));
        // The output stays where it was; from now on nothing writes it.
        rig.setLong(DBI_OUT_R_BAILING_WATER, 0);
        rig.cycle(2);
        EXPECT_EQ(0, bailingOutput()) << "nothing drives the valve";
        // Switching bailing on normally starts a timed opening, which would show as an output
        // other than 0.
        rig.onContext([this] { parts->bailing->setActive(true); });
        EXPECT_EQ(0, bailingOutput()) << "no timed opening either";
        rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
        stopBailingWithTheIncreaseKeyReleased();
    }
}

TEST_F(WaterComponentsTest, TheForcedOutputHoldsBothBailingKindsUntilItIsCleared)
{
    auxiliaryReady();
    for (bool regulated : {true, false}) {
        SCOPED_TRACE(regulated);
        // Set before bailing is switched on, so that the opening travel is held back as well as
        // the regulation.
        rig.setBool(DBI_KM_COMMON_FORCED_OUTPUT, true);
        bailWithTheIncreaseKeyHeld(regulated);
        rig.cycle();
        EXPECT_EQ(0, bailingOutput()) << "nothing drives the valve";
        EXPECT_FALSE(loadValve->isRequested(2));
        // The increase key is still held, so one cycle after the release the valve has to be
        // driven without a new press.
        rig.setBool(DBI_KM_COMMON_FORCED_OUTPUT, false);
        rig.cycle();
        EXPECT_NE(0, bailingOutput());
        stopBailingWithTheIncreaseKeyReleased();
    }
}

TEST_F(WaterComponentsTest, TheDumpValveCoolsTheHotterOilWhileASystemRuns)
{
    // Cooling needs a running system besides hot oil, so this comes before the temperatures are
    // tried.
    rig.publish(rb::motorcontrol::EvRotationSystemStarted::prototype());
    // The drive oil stays at 19.9 for the rest of the test, so the thrust oil is the hotter one in
    // the steps that follow.
    rig.setFloat(DBI_INP_V_DRIVE_OIL_TEMP, 19.9);
    rig.setFloat(DBI_INP_V_THRUST_OIL_TEMP, 20.0);
    rig.cycle();
    EXPECT_TRUE(cooling()) << "20.0 is not below the stop temperature";

    rig.setFloat(DBI_WATER_START_COOLING_TEMP, 45);
    rig.setFloat(DBI_WATER_STOP_COOLING_TEMP, 40);
    struct Step {
        double temperature;
        bool on;
    };
    // The steps depend on one another. With start at 45 and stop at 40, 44 stays off on the way
    // up, 45 switches on, 40 stays on on the way down, and 39.9 switches off.
    const Step steps[] = {{39, false}, {44, false}, {45, true}, {40, true}, {39.9, false}, {50, true}};
    for (const Step& step : steps) {
        rig.setFloat(DBI_INP_V_THRUST_OIL_TEMP, step.temperature);
        rig.cycle();
        EXPECT_EQ(step.on, cooling()) << step.temperature;
    }
    // No cycle is run before the check, so the stop has to act on the change itself.
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    EXPECT_FALSE(cooling()) << "at once";
    EXPECT_FALSE(loadValve->isRequested(3));
    rig.cycle();
    EXPECT_FALSE(cooling());
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
    // One cycle after the release the cooling is back at 50 degrees, unlike the muck-chute water,
    // which waits for a new decision.
    rig.cycle();
    EXPECT_TRUE(cooling()) << "the decision is written again";
    rig.publish(rb::motorcontrol::EvRotationSystemStopped::prototype());
    rig.cycle();
    EXPECT_FALSE(cooling()) << "hot oil, but no system runs";
}

TEST_F(WaterComponentsTest, TheMuckChuteWaterAutomaticallyAndByKey)
{
    setAutoMuckCondition(true);
    EXPECT_TRUE(muckWater());
    EXPECT_EQ(1, leds.state(75));
    EXPECT_TRUE(loadValve->isRequested(1));
    // The other conditions still hold, so this one alone has to switch the water off.
    rig.setBool(DBI_DRILLING_ACTIVE, false);
    rig.cycle();
    EXPECT_FALSE(muckWater()) << "not while drilling is not active";

    // The key toggles the wish; the next cycle carries it out.
    press(EvMuckChuteWaterPressed::prototype());
    press(EvMuckChuteWaterReleased::prototype());
    EXPECT_TRUE(muckWater()) << "on by key";
    press(EvMuckChuteWaterPressed::prototype());
    rig.cycle();
    EXPECT_FALSE(muckWater());
    EXPECT_EQ(0, leds.state(75));

    // Switched on by key, with drilling not active, so the wish stays on through the emergency
    // stop.
    press(EvMuckChuteWaterPressed::prototype());
    rig.cycle();
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    EXPECT_FALSE(muckWater());
    EXPECT_FALSE(loadValve->isRequested(1));
    EXPECT_EQ(1, leds.state(75)) << "the LED stays";
    // isActive() is what the pump asks, so it has to follow the real output, while isWanted()
    // keeps the wish.
    EXPECT_FALSE(parts->muckChute->isActive()) << "no water is asked for a closed valve";
    EXPECT_TRUE(parts->muckChute->isWanted());
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
    // The wish was on before and after the stop, so execute() sees no change and does not write
    // the output.
    rig.cycle(2);
    EXPECT_FALSE(muckWater()) << "stays off until the decision changes";
}

TEST_F(WaterComponentsTest, TheMuckChuteWaterDoesNotRunThePumpAgainstAClosedValve)
{
    auxiliaryReady();
    // The pump counts the muck chute as a consumer only while water flow is seen, so without this
    // the state would stay 3 for the wrong reason.
    rig.setBool(DBI_INP_V_WATER_FLOW, true);
    press(EvWaterpumpOnOffPressed::prototype());
    ASSERT_EQ(3, stateId());
    // The forced output keeps the chute from opening its valve, although the key press makes it
    // want water.
    rig.setBool(DBI_KM_COMMON_FORCED_OUTPUT, true);
    press(EvMuckChuteWaterPressed::prototype());
    rig.cycle(2);
    EXPECT_TRUE(parts->muckChute->isWanted());
    EXPECT_FALSE(muckWater());
    EXPECT_EQ(3, stateId()) << "the pump stays idle";
    rig.setBool(DBI_KM_COMMON_FORCED_OUTPUT, false);
    // Clearing the forced output does not change the decision, so nothing would be written. The
    // two presses take the wish away and bring it back, and that change opens the valve.
    press(EvMuckChuteWaterPressed::prototype());
    press(EvMuckChuteWaterPressed::prototype());
    rig.cycle();
    EXPECT_TRUE(muckWater());
    EXPECT_EQ(4, stateId()) << "water on starts the pump";
}

TEST_F(WaterComponentsTest, TheManagerRefusesMissingCollaboratorsByName)
{
    struct Case {
        bool events;
        bool data;
        bool components;
        const char* name;
    };
    // Each case leaves out one collaborator and expects the message to name exactly that one.
    const Case cases[] = {{false, true, true, "'WaterManager::pEventService' must not be null."},
                          {true, false, true, "'WaterManager::m_pWaterPumpFsmData' must not be null."},
                          {true, true, false, "'WaterManager::m_pWaterComponentBailing' must not be null."}};
    for (const Case& c : cases) {
        try {
            // The constructor runs on the sync context, and its exception has to come through
            // onContext() to reach the catch below.
            rig.onContext([this, &c] {
                WaterManager refused(c.events ? rig.events() : nullptr, c.data ? parts->pumpData.get() : nullptr,
                                     c.components ? parts->bailing.get() : nullptr, parts->dumpValve.get(),
                                     parts->muckChute.get(), rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED),
                                     rig.boolPoint(DBI_KM_COMMON_FORCED_OUTPUT),
                                     rig.boolPoint(DBI_WATER_ACTIVATE_CLEANING_MODE), &report);
            });
            ADD_FAILURE() << "no exception for " << c.name;
        } catch (const zel::assert::AssertNotNullFailure& failure) {
            // Looks for the name within the text, so the failure may carry further details around
            // it.
            EXPECT_NE(std::string(failure.what()).find(c.name), std::string::npos) << failure.what();
        }
    }
}

TEST_F(WaterComponentsTest, TheAssemblyGivesEachComponentItsOwnForcedOutputItem)
{
    EXPECT_EQ(parts->manager.get(), manager);
    // Without a running system the cooling would stay off in both cases and the comparison would
    // prove nothing.
    rig.publish(rb::motorcontrol::EvRotationSystemStarted::prototype());
    struct Case {
        std::int32_t forcedItem;
        bool coolingFollows;
        bool muckWaterFollows;
    };
    // The oil cooling is forced with the drilling outputs, the muck chute
    // with the machine's common outputs.
    const Case cases[] = {{DBI_KM_COMMON_FORCED_OUTPUT, true, false}, {DBI_DRI_FORCED_OUTPUT, false, true}};
    // Each case forces one item, asks for cooling and muck water together, and expects only the
    // output that is not forced to follow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forcedItem);
        rig.setBool(c.forcedItem, true);
        rig.setFloat(DBI_INP_V_THRUST_OIL_TEMP, 50.0);
        setAutoMuckCondition(true);
        rig.cycle();
        EXPECT_EQ(c.coolingFollows, cooling());
        EXPECT_EQ(c.muckWaterFollows, muckWater());

        // The wishes are withdrawn before the forced output is cleared, and the checks at the end
        // make sure that the next case starts with both outputs off.
        rig.setFloat(DBI_INP_V_THRUST_OIL_TEMP, 0.0);
        setAutoMuckCondition(false);
        rig.setBool(c.forcedItem, false);
        rig.cycle(2);
        ASSERT_FALSE(cooling());
        ASSERT_FALSE(muckWater());
    }
}

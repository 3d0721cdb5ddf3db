// The air control of both kinds on a real sync context with the machine's
// items: the external air key under its conditions, the key LED, the
// regulator keys with their repeat, the maximum, the forced output and the
// emergency stop.
#include <functional>

#include <gtest/gtest.h>

#include "KMInterface/KMItemIds.h"
#include "Misc/AirControl.h"
#include "Misc/AirControlWatermist.h"
#include "MiscTest/MachineCycleRig.h"
#include "QuorSystem/MotorControlEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "MiscTest/RecordingKeyLeds.h"
#include "RigCommon/RigCommonDbItemIds.h"

namespace {

using namespace kalder::misc;

// Both fixtures start from these values: no interlock active, air off, a maximum of 80 and a
// stored output of 30 that differs from the regulator's 0. They are set before the control is
// built, so its first reports already carry them.
void airDefaults()
{
    kmtest::presetItems({{DBI_OUT_R_EXT_AIR_VALVE, false},
                         {DBI_DRI_FORCED_OUTPUT, false},
                         {DBI_EMERGENCY_STOP_ACTIVATED, false},
                         {DBI_OUT_R_AIR_PRESSURE_REGULATOR, 0},
                         {DBI_AIR_PRESSURE_REGULATOR_MAX_OUTPUT, 80},
                         {DBI_AIR_PRESSURE_REGULATOR_LAST_OUTPUT, 30}});
}

// Public members, because expectTheKeyRule() reaches into the fixture from outside the class.
class AirControlTest : public ::testing::Test {
public:
    AirControlTest()
    {
        airDefaults();
        air = rig.make<AirControl>([this] {
            return new AirControl(rig.events(), rig.boolPoint(DBI_OUT_R_EXT_AIR_VALVE),
                                  rig.boolPoint(DBI_DRI_FORCED_OUTPUT), rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED),
                                  &leds);
        });
        // Lets the control receive its first datapoint reports before a test body runs.
        rig.cycle();
    }
    bool valve() { return rig.getBool(DBI_OUT_R_EXT_AIR_VALVE); }
    void key() { rig.publish(EvExtAirButtonPressed::prototype()); }

    // Declared before rig so that it is destroyed after it: the control made through the rig holds
    // this object's address.
    misctest::RecordingKeyLeds leds;
    kmtest::MachineCycleRig rig;
    AirControl* air = nullptr;
};

// Offers the same valve(), key(), leds and rig as AirControlTest, which is what lets one template
// test both controls. The regulator helpers are additional.
class AirControlWatermistTest : public ::testing::Test {
public:
    AirControlWatermistTest()
    {
        airDefaults();
        air = rig.make<AirControlWatermist>([this] {
            return new AirControlWatermist(
                rig.events(), rig.timers(), rig.boolPoint(DBI_OUT_R_EXT_AIR_VALVE),
                rig.longPoint(DBI_OUT_R_AIR_PRESSURE_REGULATOR), rig.longPoint(DBI_AIR_PRESSURE_REGULATOR_MAX_OUTPUT),
                rig.longPoint(DBI_AIR_PRESSURE_REGULATOR_LAST_OUTPUT), rig.boolPoint(DBI_DRI_FORCED_OUTPUT),
                rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), &leds);
        });
        rig.cycle();
    }
    bool valve() { return rig.getBool(DBI_OUT_R_EXT_AIR_VALVE); }
    // regulator() is the value being output, last() the stored setting that the next switch-on
    // starts from. The tests compare them because the two can differ, for example 0 and 30 while
    // the air is off.
    std::int32_t regulator() { return rig.getLong(DBI_OUT_R_AIR_PRESSURE_REGULATOR); }
    std::int32_t last() { return rig.getLong(DBI_AIR_PRESSURE_REGULATOR_LAST_OUTPUT); }
    void key() { rig.publish(EvExtAirButtonPressed::prototype()); }
    // The auxiliary system has to be started first, or the key would be refused. A failed
    // ASSERT_TRUE returns from this helper only, so the calling test carries on.
    void airOn()
    {
        rig.publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
        key();
        ASSERT_TRUE(valve());
    }

    misctest::RecordingKeyLeds leds;
    kmtest::MachineCycleRig rig;
    AirControlWatermist* air = nullptr;
};

// The external air key's rule, the same in both air controls.
template <class Test> void expectTheKeyRule(Test& test)
{
    auto& rig = test.rig;
    const auto key = [&test] { test.key(); };
    EXPECT_EQ(0, test.leds.state(AirControl::kExtAirKeyLed)) << "the first report of the forced output switched off";

    struct Step {
        const char* what;
        std::function<void()> act;
        bool air;
    };
    // The steps build on each other: each starts in the state left by the one before, so inserting
    // or moving one changes what the later ones prove. The key toggles, which is why every
    // interlock is preceded by a press that turns the air on.
    const Step steps[] = {
        {"before the auxiliary system runs", [&] { key(); }, false},
        {"the auxiliary system starts", [&] { rig.publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype()); },
         false},
        {"the key", [&] { key(); }, true},
        {"the key again", [&] { key(); }, false},
        {"on again", [&] { key(); }, true},
        {"the forced output comes: the outputs are left alone", [&] { rig.setBool(DBI_DRI_FORCED_OUTPUT, true); },
         true},
        {"the key is refused while forced", [&] { key(); }, true},
        {"the forced output ends", [&] { rig.setBool(DBI_DRI_FORCED_OUTPUT, false); }, false},
        {"on", [&] { key(); }, true},
        {"the emergency stop", [&] { rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true); }, false},
        {"the key is refused during it", [&] { key(); }, false},
        {"released", [&] { rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false); }, false},
        {"on", [&] { key(); }, true},
        {"the auxiliary system stops", [&] { rig.publish(rb::motorcontrol::EvAuxilarySystemStopped::prototype()); },
         false},
        {"started again: the air stays off", [&] { rig.publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype()); },
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(step.air, test.valve());
        // The LED must agree with the valve at every step, including the refused presses, where
        // neither may change.
        EXPECT_EQ(step.air ? 1 : 0, test.leds.state(AirControl::kExtAirKeyLed));
    }
}

} // namespace

TEST_F(AirControlTest, TheKeySwitchesTheAirWhileTheAuxiliarySystemRunsWithoutInterlocks)
{
    expectTheKeyRule(*this);
}

TEST_F(AirControlWatermistTest, TheKeySwitchesTheAirWhileTheAuxiliarySystemRunsWithoutInterlocks)
{
    expectTheKeyRule(*this);
}

// Switching off clears the regulator but not the stored output, so the 30 is still there for the
// next switch-on.
TEST_F(AirControlWatermistTest, SwitchingOnRestoresTheLastOutputAndOffWritesZero)
{
    EXPECT_EQ(0, regulator());
    airOn();
    EXPECT_EQ(30, regulator());
    EXPECT_EQ(1, leds.state(AirControlWatermist::kExtAirKeyLed));
    key();
    EXPECT_FALSE(valve());
    EXPECT_EQ(0, regulator());
    EXPECT_EQ(30, last());
    EXPECT_EQ(0, leds.state(AirControlWatermist::kExtAirKeyLed));
}

TEST_F(AirControlWatermistTest, HeldKeysStepBy2AtThePressAfter800MsThenEvery160Ms)
{
    // The regulator keys act only while the air is on. From the stored 30 the press itself makes
    // the first step, to 32.
    airOn();
    rig.publish(EvAirPressureRegulatorIncreaseButtonPressed::prototype());
    EXPECT_EQ(32, regulator());
    EXPECT_EQ(32, last());
    EXPECT_EQ(1, leds.state(AirControlWatermist::kIncreaseKeyLed));
    // One millisecond short of the 800 ms delay nothing may happen yet; the next millisecond
    // brings 34. The same pair of checks around 160 ms then pins down the repeat interval.
    rig.advance(799);
    EXPECT_EQ(32, regulator());
    rig.advance(1);
    EXPECT_EQ(34, regulator());
    rig.advance(159);
    EXPECT_EQ(34, regulator());
    rig.advance(1);
    EXPECT_EQ(36, regulator());
    // Two further intervals, 36 to 38 to 40.
    rig.advance(320, 160);
    EXPECT_EQ(40, regulator());
    rig.publish(EvAirPressureRegulatorIncreaseButtonReleased::prototype());
    EXPECT_EQ(0, leds.state(AirControlWatermist::kIncreaseKeyLed));
    // Long enough for six more repeats if the timer were still running.
    rig.advance(1000, 160);
    EXPECT_EQ(40, regulator()) << "the release cancelled the repeat";

    rig.publish(EvAirPressureRegulatorDecreaseButtonPressed::prototype());
    EXPECT_EQ(38, regulator());
    EXPECT_EQ(1, leds.state(AirControlWatermist::kDecreaseKeyLed));
    // The press has already given 38, so 19 repeats reach 0. This time allows 31, which leaves 12
    // that must not push the output below 0.
    rig.advance(800 + 160 * 30, 160);
    EXPECT_EQ(0, regulator()) << "down to 0 and no further";
    rig.publish(EvAirPressureRegulatorDecreaseButtonReleased::prototype());
    EXPECT_EQ(0, last());
}

TEST_F(AirControlWatermistTest, TheStepsStayWithinZeroAndTheMaximum)
{
    struct Case {
        std::int32_t maximum;
        std::int32_t stored;
        bool increase;
        std::int32_t expected;
    };
    // The step is 2, so 99 would become 101 and is cut to 100, and 1 would become -1 and is cut to
    // 0. The cases 2 to 0 and 3 to 1 show full steps next to the lower limit.
    const Case cases[] = {{100, 99, true, 100}, {100, 100, true, 100}, {100, 1, false, 0}, {100, 2, false, 0},
                          {100, 3, false, 1}};
    rig.publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Both values are set while the air is off, since the key press below takes the stored
        // output over into the regulator.
        rig.setLong(DBI_AIR_PRESSURE_REGULATOR_MAX_OUTPUT, c.maximum);
        rig.setLong(DBI_AIR_PRESSURE_REGULATOR_LAST_OUTPUT, c.stored);
        key();
        ASSERT_EQ(c.stored, regulator());
        if (c.increase) {
            // The release follows at once, so only the step made by the press counts and no repeat
            // can join in.
            rig.publish(EvAirPressureRegulatorIncreaseButtonPressed::prototype());
            rig.publish(EvAirPressureRegulatorIncreaseButtonReleased::prototype());
        } else {
            rig.publish(EvAirPressureRegulatorDecreaseButtonPressed::prototype());
            rig.publish(EvAirPressureRegulatorDecreaseButtonReleased::prototype());
        }
        EXPECT_EQ(c.expected, regulator());
        // Switches the air off again; otherwise the next case's key press would turn it off
        // instead of on.
        key();
    }
}

// The auxiliary system runs here, so the missing air is the only reason for the refusal.
TEST_F(AirControlWatermistTest, TheRegulatorKeysDoNothingWhileTheAirIsOff)
{
    rig.publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
    rig.publish(EvAirPressureRegulatorIncreaseButtonPressed::prototype());
    // Longer than the 800 ms delay plus several intervals, so a repeat armed by mistake would
    // show.
    rig.advance(2000, 160);
    EXPECT_EQ(0, regulator());
    EXPECT_EQ(30, last());
    // Not the 0 that follows a release: the refused press must leave the LED unswitched in either
    // direction.
    EXPECT_EQ(-1, leds.state(AirControlWatermist::kIncreaseKeyLed));
}

// The regulator key stays held while the air goes off. The press had stored 32, and the expiries
// afterwards must neither raise that value nor bring the regulator up from 0.
TEST_F(AirControlWatermistTest, ARepeatStopsAtItsNextExpiryOnceTheAirIsOff)
{
    airOn();
    rig.publish(EvAirPressureRegulatorIncreaseButtonPressed::prototype());
    key();
    rig.advance(2000, 160);
    EXPECT_EQ(0, regulator());
    EXPECT_EQ(32, last());
    EXPECT_EQ(1, leds.state(AirControlWatermist::kIncreaseKeyLed)) << "on until the release";
}

TEST_F(AirControlWatermistTest, ALoweredMaximumLimitsTheOutputAtOnceAndWhenTheAirComesOnAgain)
{
    // Must precede airOn(), which reads the stored output at the key press.
    rig.setLong(DBI_AIR_PRESSURE_REGULATOR_LAST_OUTPUT, 80);
    airOn();
    ASSERT_EQ(80, regulator());
    // Lowering the maximum to 50 cuts the running output from 80 without a key press.
    rig.setLong(DBI_AIR_PRESSURE_REGULATOR_MAX_OUTPUT, 50);
    EXPECT_EQ(50, regulator());
    EXPECT_EQ(80, last()) << "the change of the maximum leaves the stored setting";

    key();
    EXPECT_EQ(0, regulator());
    key();
    EXPECT_EQ(50, regulator()) << "the stored 80 is not restored above the maximum";
    // The switch-on stores the limited value, so the earlier 80 is gone from here on.
    EXPECT_EQ(50, last());
}

TEST_F(AirControlWatermistTest, TheInterlocksSwitchEverythingOff)
{
    // Each entry applies an interlock and lifts it again, which shows that the air does not come
    // back by itself once the cause is gone.
    const std::function<void()> stops[] = {
        [this] {
            rig.setBool(DBI_DRI_FORCED_OUTPUT, true);
            rig.setBool(DBI_DRI_FORCED_OUTPUT, false);
        },
        [this] {
            rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
            rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
        },
        [this] {
            rig.publish(rb::motorcontrol::EvAuxilarySystemStopped::prototype());
            rig.publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
        },
    };
    rig.publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
    for (const auto& stop : stops) {
        key();
        ASSERT_TRUE(valve());
        stop();
        EXPECT_FALSE(valve());
        EXPECT_EQ(0, regulator());
        EXPECT_EQ(0, leds.state(AirControlWatermist::kExtAirKeyLed));
        // If the control still remembered the air as on, this press would toggle it off and the
        // check would fail.
        key();
        EXPECT_TRUE(valve()) << "one press switches on again: the key state was cleared";
        // Leaves the air off, so that the next round's first press switches it on.
        key();
    }
    // This time the stop stays active, so the press meets the interlock itself rather than its
    // after-effects.
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    key();
    EXPECT_FALSE(valve()) << "refused during the emergency stop";
}

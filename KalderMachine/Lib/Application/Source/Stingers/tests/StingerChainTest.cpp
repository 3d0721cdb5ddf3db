// The output chain of one stinger over the machine's items on a real sync
// context: forced outputs, the emergency stop and the auxiliary system,
// rock contact and pressure levels.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "QuorSystem/MotorControlEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "Stingers/PwmStinger/PwmStinger.h"
#include "Stingers/PwmStinger/StingerControl.h"
#include "Stingers/PwmStinger/StingerForcedOutput.h"
#include "Stingers/PwmStinger/StingerPressurized.h"
#include "StingerTestSupport.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

using kalder::stinger::PwmStinger;
using kalder::stinger::StingerControl;
using kalder::stinger::StingerForcedOutput;
using kalder::stinger::StingerPressurized;

// A command enters at the outermost object and passes through the emergency stop and auxiliary
// system check, then the forced output check, before the innermost one writes the output item. The
// measured pressure is known just to that innermost object, so rock contact and pressure level are
// answered from a value that travels the same chain outwards.
class StingerChainTest : public ::testing::Test {
protected:
    StingerChainTest()
    {
        // The levels zero first, so that the values below are changes the
        // chain is told.
        kmtest::presetItems({{DBI_STINGERS_FORCED_OUTPUT, false},
                             {DBI_EMERGENCY_STOP_ACTIVATED, false},
                             {DBI_OUT_R_STINGER_BASE_FRONT_LEFT, 0},
                             {DBI_INP_V_BASE_FRONT_LEFT_STINGER_PRESSURE, 0.0},
                             {DBI_BASE_STINGER_ROCK_CONTACT_LOST_PRESSURE, 0.0},
                             {DBI_BASE_STINGER_ROCK_CONTACT_OK_PRESSURE, 0.0},
                             {DBI_ACTIVE_STINGER_PRESSURE_BAR, 0.0},
                             {DBI_STINGER_PRESSURE_LOW_WARN_PROCENT, 0},
                             {DBI_STINGER_PRESSURE_LOW_ABORT_PROCENT, 0}});
        // Built from the inside out, because each object takes the next inner one in its
        // constructor.
        pwm = rig.make<PwmStinger>([this] {
            return new PwmStinger(rig.longPoint(DBI_OUT_R_STINGER_BASE_FRONT_LEFT),
                                  rig.floatPoint(DBI_INP_V_BASE_FRONT_LEFT_STINGER_PRESSURE));
        });
        forced = rig.make<StingerForcedOutput>(
            [this] { return new StingerForcedOutput(rig.boolPoint(DBI_STINGERS_FORCED_OUTPUT), pwm); });
        control = rig.make<StingerControl>([this] {
            return new StingerControl(rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), forced, rig.events());
        });
        stinger = rig.make<StingerPressurized>([this] {
            return new StingerPressurized(control, 0, rig.floatPoint(DBI_BASE_STINGER_ROCK_CONTACT_LOST_PRESSURE),
                                          rig.floatPoint(DBI_BASE_STINGER_ROCK_CONTACT_OK_PRESSURE),
                                          rig.floatPoint(DBI_ACTIVE_STINGER_PRESSURE_BAR),
                                          rig.longPoint(DBI_STINGER_PRESSURE_LOW_WARN_PROCENT),
                                          rig.longPoint(DBI_STINGER_PRESSURE_LOW_ABORT_PROCENT));
        });
        rig.setItems({{DBI_BASE_STINGER_ROCK_CONTACT_LOST_PRESSURE, 30.0},
                      {DBI_BASE_STINGER_ROCK_CONTACT_OK_PRESSURE, 50.0},
                      {DBI_ACTIVE_STINGER_PRESSURE_BAR, 100.0},
                      {DBI_STINGER_PRESSURE_LOW_WARN_PROCENT, 70},
                      {DBI_STINGER_PRESSURE_LOW_ABORT_PROCENT, 50}});
    }

    // The result tells whether the stinger was set moving, not whether the value was written: a
    // command of 0 returns false even when it reaches the output.
    bool command(int current)
    {
        return rig.fromContext([&] { return stinger->setOutput(current); });
    }
    std::int32_t output() { return rig.getLong(DBI_OUT_R_STINGER_BASE_FRONT_LEFT); }
    void startAux() { rig.publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype()); }
    void stopAux() { rig.publish(rb::motorcontrol::EvAuxilarySystemStopped::prototype()); }

    kmtest::MachineCycleRig rig;
    PwmStinger* pwm = nullptr;
    StingerForcedOutput* forced = nullptr;
    StingerControl* control = nullptr;
    StingerPressurized* stinger = nullptr;
};

TEST_F(StingerChainTest, CommandsPassOnlyWhileTheAuxiliarySystemRunsWithoutEmergencyStop)
{
    // The auxiliary system counts as stopped until its start event arrives, so the first command
    // is refused without any emergency stop.
    EXPECT_FALSE(command(500));
    EXPECT_EQ(0, output());

    startAux();
    EXPECT_TRUE(command(500));
    EXPECT_EQ(500, output());
    // The sign passes through unchanged, so both directions of movement reach the output.
    EXPECT_TRUE(command(-300));
    EXPECT_EQ(-300, output());
    EXPECT_FALSE(command(0));
    EXPECT_EQ(0, output());

    // An emergency stop while moving drops the output at once and holds it.
    EXPECT_TRUE(command(700));
    // The output has to drop on the item's change itself; no new command is given before it is
    // read.
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    EXPECT_EQ(0, output());
    EXPECT_FALSE(command(700));
    EXPECT_EQ(0, output());
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
    // Once the emergency stop is released, commands pass again without another start of the
    // auxiliary system.
    EXPECT_TRUE(command(700));
    EXPECT_EQ(700, output());

    // So does the auxiliary system's stop, until it is started again.
    stopAux();
    EXPECT_EQ(0, output());
    EXPECT_FALSE(command(700));
    EXPECT_EQ(0, output());
    startAux();
    EXPECT_TRUE(command(400));
    EXPECT_EQ(400, output());
}

TEST_F(StingerChainTest, ForcedOutputsKeepTheirValueButStillTakeTheStopZeros)
{
    startAux();
    EXPECT_TRUE(command(500));
    rig.setBool(DBI_STINGERS_FORCED_OUTPUT, true);
    // Written past the chain, straight to the output item, the way a forced value gets there.
    rig.setLong(DBI_OUT_R_STINGER_BASE_FRONT_LEFT, 900);
    EXPECT_FALSE(command(200));
    // An ordinary zero command is held back like the 200 before it, so the 900 stays. The zeros of
    // the two stops below take another way and do get through.
    EXPECT_FALSE(command(0));
    EXPECT_EQ(900, output());

    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    EXPECT_EQ(0, output());
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);

    // The emergency stop has left 0 behind. Without a fresh 900 the zero from the auxiliary
    // system's stop could not be told from it.
    rig.setLong(DBI_OUT_R_STINGER_BASE_FRONT_LEFT, 900);
    stopAux();
    EXPECT_EQ(0, output());

    // With the auxiliary system stopped, a forced 900 does not outlast the next command: it
    // returns false and the output is 0. While the system was running, the same command left the
    // 900 alone.
    rig.setLong(DBI_OUT_R_STINGER_BASE_FRONT_LEFT, 900);
    EXPECT_FALSE(command(200));
    EXPECT_EQ(0, output());

    rig.setBool(DBI_STINGERS_FORCED_OUTPUT, false);
    // Both conditions have to be lifted before a command passes: forcing off and the auxiliary
    // system started.
    startAux();
    EXPECT_TRUE(command(200));
    EXPECT_EQ(200, output());
}

TEST_F(StingerChainTest, NullEventServiceIsRefused)
{
    // The constructor runs inside the context, so the exception has to travel out through
    // onContext to be seen here.
    EXPECT_THROW(rig.onContext([this] {
        StingerControl refused(rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), forced, nullptr);
    }),
                 zel::assert::AssertNotNullFailure);
}

TEST_F(StingerChainTest, RockContactHasHysteresis)
{
    // Contact is lost below 30 and gained above 50. The 40 between them gives three answers that
    // depend on the past: false at the start, true after 55, false again after 25. Exactly 50 is
    // not enough to gain contact.
    const std::pair<float, bool> steps[] = {{40.0F, false}, {55.0F, true}, {40.0F, true},
                                            {25.0F, false}, {40.0F, false}, {50.0F, false}};
    for (const auto& step : steps) {
        rig.setFloat(DBI_INP_V_BASE_FRONT_LEFT_STINGER_PRESSURE, step.first);
        EXPECT_EQ(step.second, rig.fromContext([&] { return stinger->hasRockContact(); })) << step.first << " bar";
    }
}

// Level 1 is normal, 2 the low warning and 3 the low abort, while 4 and 5 lie above the normal
// range. With 100 bar active, 75 is above the warning limit of 70, but 70 itself already gives 2
// and 50 gives 3. At the upper end 320 is still normal, 330 and 340 give 4 and 350 gives 5. NaN is
// treated like a pressure that is too low and gives 3.
TEST_F(StingerChainTest, PressureLevelsFollowTheActivePressureAndPercents)
{
    struct Case {
        float pressure;
        int level;
    };
    // The text in what names the settings, since the same pressure can mean another level under
    // other limits.
    auto levels = [this](const std::vector<Case>& cases, const char* what) {
        for (const Case& c : cases) {
            rig.setFloat(DBI_INP_V_BASE_FRONT_LEFT_STINGER_PRESSURE, c.pressure);
            EXPECT_EQ(c.level, rig.fromContext([&] { return stinger->getPressureLevel(); }))
                << what << ", " << c.pressure << " bar";
        }
    };
    // Active 100 bar, warning at 70 %, abort at 50 %; the limits are strict.
    levels({{75.0F, 1}, {70.0F, 2}, {60.0F, 2}, {50.0F, 3}, {45.0F, 3}, {320.0F, 1}, {330.0F, 4}, {340.0F, 4},
            {350.0F, 5}, {std::numeric_limits<float>::quiet_NaN(), 3}},
           "100 bar 70/50 %");

    // The percents now apply to 200 bar: the warning limit moves to 140 and the abort limit to
    // 100. So 139, normal before, becomes a warning, and 99 an abort.
    rig.setFloat(DBI_ACTIVE_STINGER_PRESSURE_BAR, 200.0F);
    levels({{141.0F, 1}, {139.0F, 2}, {99.0F, 3}}, "200 bar 70/50 %");

    // Both limits become 0, so 0.5 bar is already normal. A pressure of 0 is not above either
    // limit and gives 3, the abort taking precedence over the warning.
    rig.setLong(DBI_STINGER_PRESSURE_LOW_WARN_PROCENT, 0);
    rig.setLong(DBI_STINGER_PRESSURE_LOW_ABORT_PROCENT, 0);
    levels({{0.5F, 1}, {320.0F, 1}, {0.0F, 3}}, "0/0 %");
}

} // namespace

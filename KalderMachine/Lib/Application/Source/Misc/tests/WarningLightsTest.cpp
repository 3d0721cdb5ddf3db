// The warning lights on a real sync context with the machine's items and
// the manual clock: the flashing phases, the two sources, the horn period,
// the emergency stop release (mend: the crane keeps its request) and the
// forced outputs.
#include <gtest/gtest.h>

#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "Misc/WarningLights.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RigWarningLights.h"

namespace {

using namespace kalder::warninglights;

// Switches the sources of the warning lights on and off and reads the resulting lamp items. Each
// cycle runs flash->execute(), which moves the flashing phases on, so step() moves the manual
// clock and then adds a cycle before anything is read. Source 0 is the horn, whose request is
// dropped when the emergency stop is released; source 1 is the crane, whose request stays.
class WarningLightsTest : public ::testing::Test {
protected:
    WarningLightsTest()
    {
        rig.setCycle([this] { flash->execute(); });
        rig.cycle();
    }
    bool lamps()
    {
        const bool left = rig.getBool(DBI_OUT_R_WARNING_LIGHT_LEFT);
        EXPECT_EQ(left, rig.getBool(DBI_OUT_R_WARNING_LIGHT_RIGHT)) << "the lamps flash together";
        return left;
    }
    void on(int source)
    {
        rig.onContext([&] { lights->switchOn(source); });
    }
    void off(int source)
    {
        rig.onContext([&] { lights->switchOff(source); });
    }
    void step(std::uint32_t ms)
    {
        rig.advance(ms);
        rig.cycle();
    }

    kmtest::MachineCycleRig rig;
    // Built from the rig, so it must stay declared after it, and the two pointers below must stay
    // after this member. The rig owns the objects they point to.
    misctest::RigWarningLights warning{rig};
    FlashWarningLights* flash = warning.flash;
    KMWarningLights* lights = warning.lights;
};

} // namespace

TEST_F(WarningLightsTest, TheHornPeriodFlashes200On1000Off)
{
    KMWarningBeaconActions actions(lights);
    EXPECT_EQ(5000, actions.getHornTimeMs(true));
    rig.onContext([&] { actions.setHorn(true); });
    EXPECT_TRUE(lamps()) << "starting with on";
    // A phase ends once its time has passed (ZelStopWatch: strictly more).
    step(200);
    EXPECT_TRUE(lamps());
    step(1);
    EXPECT_FALSE(lamps());
    // The dark phase counts from its own beginning, at 201 ms: still dark after 1000 ms more, lit
    // again at 1202 ms.
    step(1000);
    EXPECT_FALSE(lamps());
    step(1);
    EXPECT_TRUE(lamps());
    step(201);
    EXPECT_FALSE(lamps());
    rig.onContext([&] { actions.setBeacon(true); });
    EXPECT_FALSE(lamps()) << "the beacon has no output";
    rig.onContext([&] { actions.setHorn(false); });
    // Longer than the 1000 ms dark phase, so the lamps would be lit here if the flashing were
    // still running.
    step(2000);
    EXPECT_FALSE(lamps());
    EXPECT_FALSE(flash->isActive());
}

TEST_F(WarningLightsTest, FlashingWhileAnySourceAsks)
{
    on(0);
    on(1);
    off(0);
    EXPECT_TRUE(flash->isActive());
    off(1);
    EXPECT_FALSE(flash->isActive());
    EXPECT_FALSE(lamps());
}

TEST_F(WarningLightsTest, TheReleaseForgetsTheHornButNotTheCrane)
{
    on(0);
    // The fixture starts with the emergency stop set, so this write is a release.
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
    rig.cycle();
    EXPECT_FALSE(flash->isActive()) << "the release stops the horn's flashing";
    EXPECT_FALSE(lights->isRequested(0));
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    rig.cycle();
    EXPECT_FALSE(flash->isActive()) << "the emergency stop itself changes nothing";
    // The horn has to ask again, as the first release dropped its request.
    on(0);
    on(1);
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
    rig.cycle();
    EXPECT_TRUE(flash->isActive()) << "the crane still under external control keeps asking";
    EXPECT_TRUE(lights->isRequested(1));
    EXPECT_FALSE(lights->isRequested(0));
    off(1);
    EXPECT_FALSE(flash->isActive());
}

TEST_F(WarningLightsTest, ForcedOutputsAreLeftAloneWhileThePhasesRun)
{
    rig.setBool(DBI_MOVE_FORCED_OUTPUT, true);
    rig.cycle();
    on(1);
    EXPECT_FALSE(lamps()) << "nothing written while forced";
    // The lit phase ends here unseen: the phases run on under forcing, so the lamps are in the
    // dark phase when it is lifted.
    step(201);
    rig.setBool(DBI_MOVE_FORCED_OUTPUT, false);
    rig.cycle();
    EXPECT_FALSE(lamps()) << "the lamps follow at the next phase change only";
    // The dark phase ends after more than 1000 ms, and this change is the first one written to the
    // items.
    step(1001);
    EXPECT_TRUE(lamps());
}

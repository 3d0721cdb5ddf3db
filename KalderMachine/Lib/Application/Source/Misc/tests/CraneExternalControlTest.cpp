// The crane external control on a real sync context with the machine's
// items and the machine's warning lights: user 19 with source 1, served
// only for an input change while the auxiliary system runs.
#include <gtest/gtest.h>

#include "AuxiliarySystem.h"
#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "MiscTest/OneUserAuxValve.h"
#include "Misc/CraneExternalControl.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RigWarningLights.h"

namespace {

using namespace kalder::misc;
using namespace kalder::warninglights;

// Fixture that drives the control through the input item and the auxiliary events, then reads the
// result from a fake valve and the rig's warning lights. Member order matters: valve is declared
// before rig, so it is destroyed after it, and warning needs a finished rig before flash and
// lights can be copied from it. These initialisers have run when the constructor body hands lights
// to the control.
class CraneExternalControlTest : public ::testing::Test {
protected:
    CraneExternalControlTest()
    {
        DataBaseAccess& db = kmtest::machineDatabase();
        // The input gets a known value before the control exists, because the machine database is
        // not a member of the fixture and is not renewed with it.
        db.setBool(DataBaseIdent::own(DBI_INP_V_CRANE_EXTERNAL_CONTROL_ACTIVE), false);
        rig.make<CraneExternalControl>([this] {
            return new CraneExternalControl(rig.events(), &valve, lights,
                                            rig.boolPoint(DBI_INP_V_CRANE_EXTERNAL_CONTROL_ACTIVE));
        });
        rig.cycle();
    }
    void external(bool active)
    {
        rig.setBool(DBI_INP_V_CRANE_EXTERNAL_CONTROL_ACTIVE, active);
        rig.cycle();
    }
    // Valve, flash light and light source 1 must agree; one of them missing makes this false.
    bool served() { return valve.held() && flash->isActive() && lights->isRequested(1); }

    misctest::OneUserAuxValve valve{CraneExternalControl::kAuxValveUser};
    kmtest::MachineCycleRig rig;
    misctest::RigWarningLights warning{rig};
    FlashWarningLights* flash = warning.flash;
    KMWarningLights* lights = warning.lights;
};

} // namespace

TEST_F(CraneExternalControlTest, ServedOnlyForAChangeWhileTheSystemRuns)
{
    external(true);
    EXPECT_FALSE(valve.held());
    EXPECT_FALSE(flash->isActive());
    misctest::auxStarted(rig, true);
    EXPECT_FALSE(valve.held()) << "not served until the input toggles";
    // The input is still true from before the start, so it has to go false first; otherwise
    // writing true again would be no change.
    external(false);
    external(true);
    EXPECT_TRUE(served());
    EXPECT_EQ(0, valve.foreignCalls());
}

TEST_F(CraneExternalControlTest, TheAuxiliaryStopGivesBothUp)
{
    misctest::auxStarted(rig, true);
    external(true);
    ASSERT_TRUE(served());
    misctest::auxStarted(rig, false);
    EXPECT_FALSE(valve.held());
    EXPECT_FALSE(flash->isActive());
    // The input stayed true over the stop and the restart, so there is no new change to serve.
    misctest::auxStarted(rig, true);
    EXPECT_FALSE(valve.held()) << "not served again until the input toggles";
}

TEST_F(CraneExternalControlTest, SwitchedOffInEitherState)
{
    misctest::auxStarted(rig, true);
    external(true);
    external(false);
    EXPECT_FALSE(valve.held());
    EXPECT_FALSE(flash->isActive());
    EXPECT_FALSE(lights->isRequested(1));
}

TEST_F(CraneExternalControlTest, TheEmergencyStopReleaseKeepsTheCraneFlashing)
{
    misctest::auxStarted(rig, true);
    external(true);
    rig.setBool(DBI_EMERGENCY_STOP_ACTIVATED, false);
    rig.cycle();
    EXPECT_TRUE(served()) << "after the emergency stop release the crane still asks";
}

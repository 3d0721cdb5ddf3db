// The remote panel activator on a real sync context: the allocation key
// toggles DBI_REMOTE_ACTIVATED and its LED only while the levers are
// centred.
#include "Misc/RemotePanelActivator.h"

#include <atomic>

#include <gtest/gtest.h>

#include "MiscTest/MachineCycleRig.h"
#include "RBInterface/RigDataPointIds.h"
#include "MiscTest/RecordingKeyLeds.h"

namespace {

// Presses the allocation key with the levers centred, deflected and centred again, and compares
// the item, the activator's own answer and the LED. The lever stub and the LED recorder are
// declared before the rig, so they outlive the activator, which the rig deletes when it ends.
class SettableLeverStatus : public ruDedu::ILeverStatus {
public:
    bool isCentered() override { return centered.load(); }
    // Atomic because the test's thread changes it while the activator works on the context's
    // thread.
    std::atomic<bool> centered{true};
};

constexpr long kLed = 63;

} // namespace

TEST(RemotePanelActivatorTest, TheKeyTogglesTheRemoteWhileTheLeversAreCentred)
{
    kmtest::machineDatabase().setBool(DataBaseIdent::own(DBI_REMOTE_ACTIVATED), false);
    SettableLeverStatus levers;
    misctest::RecordingKeyLeds leds;
    kmtest::MachineCycleRig rig;
    auto* activator = rig.make<RemotePanelActivator>([&] {
        return new RemotePanelActivator(rig.events(), &levers, rig.boolPoint(DBI_REMOTE_ACTIVATED), &leds, kLed);
    });
    // The activator is asked on the context's thread, like everything else it does.
    auto active = [&] {
        return rig.fromContext([&] { return activator->isRemotePanelActive(); });
    };
    const auto key = kalder::misc::EvRemotePanelAllocationButtonPressed::prototype();

    rig.publish(key);
    EXPECT_TRUE(rig.getBool(DBI_REMOTE_ACTIVATED));
    EXPECT_TRUE(active());
    EXPECT_EQ(1, leds.state(kLed));
    levers.centered = false;
    rig.publish(key);
    EXPECT_TRUE(rig.getBool(DBI_REMOTE_ACTIVATED)) << "a deflected lever keeps the source";
    levers.centered = true;
    rig.publish(key);
    EXPECT_FALSE(active());
    EXPECT_EQ(0, leds.state(kLed));
    // Three presses but two LED calls: the one with deflected levers sent nothing.
    EXPECT_EQ(2, leds.calls(kLed));
}

// The emergency ramp-down request of another machine function, published
// on the drill context, becomes one quick stop (drill command 0) on the
// drill command broker per request.
#include "KMQuorSystem/EmergencyRampDownStop.h"

#include <gtest/gtest.h>

#include "DrillControl/DrillDirection.h"
#include "KMInterface/KMItemIds.h"
#include "MainDrillFSM/DrillCommandBroker.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "MiscTest/MachineCycleRig.h"
#include "RBInterface/RigDataPointIds.h"

namespace {

TEST(EmergencyRampDownStopTest, EachRequestPostsOneQuickStopAfterTheCommandsAlreadyQueued)
{
    kmtest::MachineCycleRig rig;
    // The direction is built first because the broker is constructed on a reference to it, and the
    // stop in turn gets the broker.
    auto* direction = rig.make<rb::drillControl::DrillDirection>([&rig] {
        return new rb::drillControl::DrillDirection(*rig.longPoint(DBI_DRI_REAMING_ON),
                                                    *rig.boolPoint(DBI_KM_DRILL_DIRECTION_UPWARDS),
                                                    *rig.boolPoint(DBI_DOWNREAMING_ACTIVE));
    });
    auto* broker = rig.make<DrillCommandBroker>([direction] { return new DrillCommandBroker(*direction); });
    rig.make<EmergencyRampDownStop>([&rig, broker] { return new EmergencyRampDownStop(rig.events(), broker); });

    rig.cycle();
    // Building the stop and running a cycle posts nothing by itself, so the commands taken below
    // come from the test's own calls.
    EXPECT_FALSE(broker->hasCommand());
    // Command 7 waits in the queue before the requests, so taking it first shows that a quick stop
    // neither overtakes nor discards earlier commands.
    broker->postCommand(7);
    rig.publish(rb::drillfsm::EvStopDrillingWithEmergencyRampDown::prototype());
    // The second request arrives before any command is taken. The queue then holds 7, quick stop,
    // quick stop, which shows that waiting requests are not merged.
    rig.publish(rb::drillfsm::EvStopDrillingWithEmergencyRampDown::prototype());
    EXPECT_EQ(7, broker->takeCommand());
    EXPECT_EQ(EmergencyRampDownStop::kQuickStopCommand, broker->takeCommand());
    EXPECT_EQ(EmergencyRampDownStop::kQuickStopCommand, broker->takeCommand());
    EXPECT_FALSE(broker->hasCommand());

    // Another drilling event is no stop request.
    rig.publish(rb::drillfsm::EvDrillStopPosReached::prototype());
    EXPECT_FALSE(broker->hasCommand());
}

TEST(EmergencyRampDownStopTest, NullCollaboratorsAreRefused)
{
    kmtest::MachineCycleRig rig;
    // With a valid event service, only the missing broker can cause this throw. The next line
    // passes null for both.
    EXPECT_ANY_THROW(EmergencyRampDownStop(rig.events(), nullptr));
    EXPECT_ANY_THROW(EmergencyRampDownStop(nullptr, nullptr));
}

} // namespace

// The tests' event counter entered into the event service of a real sync
// context.
#include <gtest/gtest.h>

#include "MiscTest/MachineCycleRig.h"
#include "MiscTest/SubscribedHandler.h"
#include "QuorSystem/MotorControlEvents.h"

namespace {

using StartCounter = kmtest::EventCounter<rb::motorcontrol::EvAuxilarySystemStarted>;

TEST(EventCounterTest, CountsTheEventsOfItsClassOnly)
{
    kmtest::MachineCycleRig rig;
    StartCounter* starts = rig.make<StartCounter>([&rig] { return new StartCounter(rig.events()); });
    EXPECT_EQ(0, starts->count);
    rig.publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
    rig.publish(rb::motorcontrol::EvAuxilarySystemStopped::prototype());
    rig.publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
    EXPECT_EQ(2, starts->count);
}

} // namespace

// The auxiliary hydraulic system started or stopped on the test's rig: its
// event published, then one cycle.
#ifndef MISC_TESTS_AUXILIARYSYSTEM_H
#define MISC_TESTS_AUXILIARYSYSTEM_H

#include "MiscTest/MachineCycleRig.h"
#include "QuorSystem/MotorControlEvents.h"

namespace misctest {

inline void auxStarted(kmtest::MachineCycleRig& rig, bool started)
{
    if (started) {
        rig.publish(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
    } else {
        rig.publish(rb::motorcontrol::EvAuxilarySystemStopped::prototype());
    }
    rig.cycle();
}

} // namespace misctest

#endif

// The carrier hydraulic pump's load valve of the machine on the test's
// rig, built on the rig's context and kept until the rig ends: its load
// DBI_OUT_R_CARRIER_HYD_PUMP_LOAD, its current
// DBI_CARRIER_HYD_PUMP_LOAD_CURRENT, held by DBI_KM_COMMON_FORCED_OUTPUT
// and DBI_EMERGENCY_STOP_ACTIVATED, ready 5000 ms after the auxiliary
// system's start on the manual clock. The test's cycle updates it.
#ifndef MISC_TESTS_RIGLOADVALVE_H
#define MISC_TESTS_RIGLOADVALVE_H

#include "KMInterface/KMItemIds.h"
#include "Misc/LoadValve.h"
#include "MiscTest/MachineCycleRig.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace misctest {

inline LoadValve* makeRigLoadValve(kmtest::MachineCycleRig& rig)
{
    return rig.make<LoadValve>([&rig] {
        return new LoadValve(rig.events(), rig.longPoint(DBI_OUT_R_CARRIER_HYD_PUMP_LOAD),
                             rig.longPoint(DBI_CARRIER_HYD_PUMP_LOAD_CURRENT),
                             rig.boolPoint(DBI_KM_COMMON_FORCED_OUTPUT), rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED),
                             5000, &ManualTickCount::ticks);
    });
}

} // namespace misctest

#endif

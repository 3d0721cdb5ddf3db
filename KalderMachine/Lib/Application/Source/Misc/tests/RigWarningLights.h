// The machine's warning lights on the test's rig: the flashing lamps
// (DBI_OUT_R_WARNING_LIGHT_LEFT and _RIGHT, 200 ms on in a period of
// 1000 ms on the manual clock, off under DBI_MOVE_FORCED_OUTPUT) and the
// lights of the two sources over them, with the emergency stop set and the
// lamps and the forced output off.
#ifndef MISC_TESTS_RIGWARNINGLIGHTS_H
#define MISC_TESTS_RIGWARNINGLIGHTS_H

#include "KMInterface/KMItemIds.h"
#include "Misc/WarningLights.h"
#include "MiscTest/MachineCycleRig.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace misctest {

struct RigWarningLights {
    explicit RigWarningLights(kmtest::MachineCycleRig& rig)
    {
        using namespace kalder::warninglights;
        DataBaseAccess& db = kmtest::machineDatabase();
        for (std::int32_t id : {DBI_OUT_R_WARNING_LIGHT_LEFT, DBI_OUT_R_WARNING_LIGHT_RIGHT, DBI_MOVE_FORCED_OUTPUT}) {
            db.setBool(DataBaseIdent::own(id), false);
        }
        db.setBool(DataBaseIdent::own(DBI_EMERGENCY_STOP_ACTIVATED), true);
        flash = rig.make<FlashWarningLights>([&rig] {
            return new FlashWarningLights(rig.boolPoint(DBI_OUT_R_WARNING_LIGHT_LEFT),
                                          rig.boolPoint(DBI_OUT_R_WARNING_LIGHT_RIGHT),
                                          rig.boolPoint(DBI_MOVE_FORCED_OUTPUT), 200, 1000,
                                          &ManualTickCount::ticks);
        });
        lights = rig.make<KMWarningLights>([&rig, this] {
            return new KMWarningLights(rig.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), flash);
        });
    }

    kalder::warninglights::FlashWarningLights* flash = nullptr;
    kalder::warninglights::KMWarningLights* lights = nullptr;
};

} // namespace misctest

#endif

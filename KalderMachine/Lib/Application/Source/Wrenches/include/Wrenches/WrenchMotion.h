// What every wrench actuator asks of the wrenches' moving-mechanics
// supplier (its forced output is DBI_WRENCH_FORCED_OUTPUT): while forced, a
// command writes nothing and returns false; it may move only without an
// emergency stop, in a drilling mode and with the auxiliary system running.
#ifndef WRENCHES_WRENCHMOTION_H
#define WRENCHES_WRENCHMOTION_H

#include "Misc/IMovingMechanicsCommonDataSupplier.h"

namespace kalder::wrenches {

inline bool isForced(const IMovingMechanicsCommonDataSupplier& common)
{
    return common.isForcedOutput();
}

inline bool mayMove(const IMovingMechanicsCommonDataSupplier& common)
{
    return !common.isEmergencyStopActivated() && common.isDrillingMode() && common.isAuxiliarySystemRunning();
}

} // namespace kalder::wrenches

#endif

// What the pipe loader's drives ask of its moving-mechanics supplier (its
// forced output is DBI_PIPELOADER_FORCED_OUTPUT): while forced nothing is
// written; it may move only without an emergency stop, in a drilling mode
// and with the auxiliary system running.
#ifndef PIPELOADER_PIPELOADERMOTION_H
#define PIPELOADER_PIPELOADERMOTION_H

#include <cstdint>

#include "Misc/IMovingMechanicsCommonDataSupplier.h"

namespace kalder::pipeloader {

inline bool mayMove(const IMovingMechanicsCommonDataSupplier& common)
{
    return !common.isEmergencyStopActivated() && common.isDrillingMode() && common.isAuxiliarySystemRunning();
}

// The current of a speed within a valve's range, truncated toward zero.
inline std::int32_t rangeCurrent(std::int32_t minimum, std::int32_t maximum, std::int32_t speedPercent)
{
    return minimum + static_cast<std::int32_t>(static_cast<double>(maximum - minimum) * speedPercent / 100.0);
}

} // namespace kalder::pipeloader

#endif

/*
 * Supplies the zoom-specific part of a valve axis: the end checks at minimum and maximum position,
 * and the signed output current. kFirst extends and the other direction retracts; unlike the
 * swing, the sign does not depend on the placement.
 */
#include "Pipeloader/KMPipeloaderZoom.h"

#include "Pipeloader/PipeloaderMotion.h"
#include "ZelBasic/DebugInfo.h"

namespace kalder::pipeloader {

KMPipeloaderZoom::KMPipeloaderZoom(IPipeloaderPosition* position, IMovingMechanicsCommonDataSupplier* commonData,
                                   const Points& points, ruDedu::tools::IDebugLogger* debugLogger)
    : PipeloaderValveAxis("KMPipeloaderZoom", position, commonData, points, debugLogger,
                          Texts{1, "zoom input: dir=%d speed=%d       ", 2, "zoom - Stop          "})
{
}

bool KMPipeloaderZoom::isAtEnd(bool retract) const
{
    return retract ? position().isZoomAtMinPos(100.0) : position().isZoomAtMaxPos(100.0);
}

bool KMPipeloaderZoom::isNearEnd(bool retract) const
{
    return retract ? position().isZoomNearMinPos() : position().isZoomNearMaxPos();
}

bool KMPipeloaderZoom::drive(std::int32_t direction, std::int32_t speed)
{
    const bool extend = direction == PipeloaderMotionCommand::kFirst;
    debugLogger().printXY(1, 2, extend ? "zoom - Extend      " : "zoom - Retract       ");
    // The flag selects the retract current, so it is the inverse of extend.
    const std::int32_t current = directionCurrent(!extend, speed);
    if (current < 0) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
    // Extending is the negative side: a current of 250 goes out as -250 to extend and as 250 to
    // retract.
    output().set(extend ? -current : current);
    return true;
}

} // namespace kalder::pipeloader

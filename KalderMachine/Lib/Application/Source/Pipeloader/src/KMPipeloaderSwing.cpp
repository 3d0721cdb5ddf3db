/*
 * Supplies the swing-specific part of a valve axis: when an end is reached or near, and which
 * signed current drives the output. kFirst means towards the drill center, and the other direction
 * means towards the plunge position. The size of the current comes from directionCurrent(), its
 * sign from the placement, which is kept as a copy.
 */
#include "Pipeloader/KMPipeloaderSwing.h"

#include <cstdlib>

#include "Pipeloader/PipeloaderMotion.h"
#include "ZelBasic/DebugInfo.h"

namespace kalder::pipeloader {

KMPipeloaderSwing::KMPipeloaderSwing(IPipeloaderPosition* position, IMovingMechanicsCommonDataSupplier* commonData,
                                     const Points& points, ruDedu::tools::IDebugLogger* debugLogger)
    : PipeloaderValveAxis("KMPipeloaderSwing", position, commonData, points.valve, debugLogger,
                          Texts{3, "swing input: dir=%d speed=%d       ", 4, "stopSwing        "}),
      m_pPlacement(points.placement)
{
    m_watch.copy(*m_pPlacement, m_placement);
}

KMPipeloaderSwing::~KMPipeloaderSwing() = default;

bool KMPipeloaderSwing::isAtEnd(bool toPlunge) const
{
    IPipeloaderPosition& p = position();
    // A zoom beyond the swing limit counts as an end in both directions, whatever the swing angle
    // is.
    return p.isZoomBeyondSwingLimit() || (toPlunge ? p.isSwingAtPlungePos(100.0) : p.isSwingAtDrillCenter(100.0));
}

bool KMPipeloaderSwing::isNearEnd(bool toPlunge) const
{
    return toPlunge ? position().isSwingNearPlungePos() : position().isSwingNearDrillCenter();
}

bool KMPipeloaderSwing::drive(std::int32_t direction, std::int32_t speed)
{
    const bool toDrillCenter = direction == PipeloaderMotionCommand::kFirst;
    debugLogger().printXY(1, 4, toDrillCenter ? "swingIn        " : "swingOut        ");
    const std::int32_t current = directionCurrent(!toDrillCenter, std::abs(speed));
    if (current < 0) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
    bool negative = false;
    // The same movement needs opposite signs on the two groups of placements. With a current of
    // 300 towards the drill center, placements 0 and 3 put out -300, placements 1 and 2 put out
    // 300.
    if (m_placement == 0 || m_placement == 3) {
        negative = toDrillCenter;
    } else if (m_placement == 1 || m_placement == 2) {
        negative = !toDrillCenter;
    } else {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Unknown pipeloader placement");
        // With no known sign the axis is stopped rather than driven.
        return stop();
    }
    output().set(negative ? -current : current);
    return true;
}

void KMPipeloaderSwing::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    // The base class gets whatever the placement watch does not take, so its own datapoints keep
    // being updated.
    if (!m_watch.refresh(datapoint)) {
        PipeloaderValveAxis::onDatapointChanged(datapoint);
    }
}

} // namespace kalder::pipeloader

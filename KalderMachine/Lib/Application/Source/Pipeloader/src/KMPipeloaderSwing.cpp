#include "Pipeloader/KMPipeloaderSwing.h"

#include <cstdlib>
#include <initializer_list>

#include "Pipeloader/PipeloaderMotion.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder {
namespace pipeloader {

KMPipeloaderSwing::KMPipeloaderSwing(IPipeloaderPosition* position, IMovingMechanicsCommonDataSupplier* commonData,
                                     const Points& points, ruDedu::tools::IDebugLogger* debugLogger)
    : PipeloaderValveAxis("KMPipeloaderSwing", position, commonData, points.output, debugLogger,
                          Texts{3, "swing input: dir=%d speed=%d       ", 4, "stopSwing        "}),
      m_points(points)
{
    for (zel::datapoint::Datapoint* point : std::initializer_list<zel::datapoint::Datapoint*>{
             m_points.toDrillCenterMin, m_points.toDrillCenterMax, m_points.toPlungeMin, m_points.toPlungeMax,
             m_points.lowAreaSpeedPercent, m_points.placement, m_points.emergencyMode}) {
        point->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    }
}

KMPipeloaderSwing::~KMPipeloaderSwing()
{
    for (zel::datapoint::Datapoint* point : std::initializer_list<zel::datapoint::Datapoint*>{
             m_points.toDrillCenterMin, m_points.toDrillCenterMax, m_points.toPlungeMin, m_points.toPlungeMax,
             m_points.lowAreaSpeedPercent, m_points.placement, m_points.emergencyMode}) {
        point->unsubscribe(this);
    }
}

bool KMPipeloaderSwing::isAtEnd(bool toPlunge) const
{
    IPipeloaderPosition& p = position();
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
    const std::int32_t current =
        toDrillCenter ? rangeCurrent(m_toDrillCenterMin, m_toDrillCenterMax, std::abs(speed))
                      : rangeCurrent(m_toPlungeMin, m_toPlungeMax, std::abs(speed));
    if (current < 0) {
        ZEL_REPORT_ASSERT();
    }
    bool negative = false;
    if (m_placement == 0 || m_placement == 3) {
        negative = toDrillCenter;
    } else if (m_placement == 1 || m_placement == 2) {
        negative = !toDrillCenter;
    } else {
        ZEL_REPORT_ASSERT_FORMATTED("Unknown pipeloader placement");
        return stop();
    }
    output().set(negative ? -current : current);
    return true;
}

void KMPipeloaderSwing::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    const Points& p = m_points;
    if (&datapoint == p.toDrillCenterMin) {
        m_toDrillCenterMin = p.toDrillCenterMin->get();
    } else if (&datapoint == p.toDrillCenterMax) {
        m_toDrillCenterMax = p.toDrillCenterMax->get();
    } else if (&datapoint == p.toPlungeMin) {
        m_toPlungeMin = p.toPlungeMin->get();
    } else if (&datapoint == p.toPlungeMax) {
        m_toPlungeMax = p.toPlungeMax->get();
    } else if (&datapoint == p.lowAreaSpeedPercent) {
        m_lowAreaSpeedPercent = p.lowAreaSpeedPercent->get();
    } else if (&datapoint == p.placement) {
        m_placement = p.placement->get();
    } else if (&datapoint == p.emergencyMode) {
        m_emergencyMode = p.emergencyMode->get();
    }
}

} // namespace pipeloader
} // namespace kalder

#include "Pipeloader/KMPipeloaderZoom.h"

#include <initializer_list>

#include "Pipeloader/PipeloaderMotion.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder {
namespace pipeloader {

KMPipeloaderZoom::KMPipeloaderZoom(IPipeloaderPosition* position, IMovingMechanicsCommonDataSupplier* commonData,
                                   const Points& points, ruDedu::tools::IDebugLogger* debugLogger)
    : PipeloaderValveAxis("KMPipeloaderZoom", position, commonData, points.output, debugLogger,
                          Texts{1, "zoom input: dir=%d speed=%d       ", 2, "zoom - Stop          "}),
      m_points(points)
{
    for (zel::datapoint::Datapoint* point : std::initializer_list<zel::datapoint::Datapoint*>{
             m_points.extendMin, m_points.extendMax, m_points.retractMin, m_points.retractMax,
             m_points.lowAreaSpeedPercent, m_points.emergencyMode}) {
        point->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    }
}

KMPipeloaderZoom::~KMPipeloaderZoom()
{
    for (zel::datapoint::Datapoint* point : std::initializer_list<zel::datapoint::Datapoint*>{
             m_points.extendMin, m_points.extendMax, m_points.retractMin, m_points.retractMax,
             m_points.lowAreaSpeedPercent, m_points.emergencyMode}) {
        point->unsubscribe(this);
    }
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
    const std::int32_t current =
        extend ? rangeCurrent(m_extendMin, m_extendMax, speed) : rangeCurrent(m_retractMin, m_retractMax, speed);
    if (current < 0) {
        ZEL_REPORT_ASSERT();
    }
    output().set(extend ? -current : current);
    return true;
}

void KMPipeloaderZoom::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    const Points& p = m_points;
    if (&datapoint == p.extendMin) {
        m_extendMin = p.extendMin->get();
    } else if (&datapoint == p.extendMax) {
        m_extendMax = p.extendMax->get();
    } else if (&datapoint == p.retractMin) {
        m_retractMin = p.retractMin->get();
    } else if (&datapoint == p.retractMax) {
        m_retractMax = p.retractMax->get();
    } else if (&datapoint == p.lowAreaSpeedPercent) {
        m_lowAreaSpeedPercent = p.lowAreaSpeedPercent->get();
    } else if (&datapoint == p.emergencyMode) {
        m_emergencyMode = p.emergencyMode->get();
    }
}

} // namespace pipeloader
} // namespace kalder

#include "Pipeloader/PipeloaderPosition.h"


#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder::pipeloader {

std::vector<zel::datapoint::Datapoint*> PipeloaderPosition::subscribedPoints() const
{
    return {m_points.swingPlungePos,       m_points.swingDrillCenterPos, m_points.swingAwayFromCrosshead,
            m_points.swingLowSpeedArea,    m_points.zoomMinPos,          m_points.zoomMaxPos,
            m_points.zoomMaxPosNearPlunge, m_points.zoomLowSpeedArea,    m_points.maxZoomPosAtSwing,
            m_points.teachPlungePos,       m_points.teachDrillCenterPos, m_points.teachAwayFromCrosshead,
            m_points.teachMinZoomPos,      m_points.teachMaxZoomPos,     m_points.teachMaxZoomPosNearPlunge};
}

PipeloaderPosition::PipeloaderPosition(IPipeloaderArmSensors* armSensors, const Points& points, bool plungeMechanism)
    : m_pArmSensors(armSensors), m_points(points), m_plungeMechanism(plungeMechanism)
{
    zel::assert::assertNotNull(m_pArmSensors, "PipeloaderPosition::m_pArmSensors", __FILE__, __LINE__);
    for (zel::datapoint::Datapoint* point : subscribedPoints()) {
        point->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    }
}

PipeloaderPosition::~PipeloaderPosition()
{
    for (zel::datapoint::Datapoint* point : subscribedPoints()) {
        point->unsubscribe(this);
    }
}

bool PipeloaderPosition::isSwingAtPlungePos(double tolerance)
{
    return m_swingPlungePos - tolerance <= angle() && angle() <= m_swingPlungePos;
}

bool PipeloaderPosition::isSwingAtDrillCenter(double tolerance)
{
    return m_swingDrillCenterPos <= angle() && angle() <= m_swingDrillCenterPos + tolerance;
}

bool PipeloaderPosition::isSwingNearPlungePos()
{
    return angle() <= m_swingPlungePos + m_swingLowSpeedArea;
}

bool PipeloaderPosition::isSwingNearDrillCenter()
{
    return angle() >= m_swingDrillCenterPos - m_swingLowSpeedArea;
}

bool PipeloaderPosition::isSwingAwayFromCrosshead()
{
    return angle() <= m_swingAwayFromCrosshead;
}

double PipeloaderPosition::effectiveZoomMax()
{
    return m_plungeMechanism && isSwingNearPlungePos() ? m_zoomMaxPosNearPlunge : m_zoomMaxPos;
}

bool PipeloaderPosition::isZoomAtMinPos(double tolerance)
{
    return m_zoomMinPos - tolerance <= zoom() && zoom() <= m_zoomMinPos;
}

bool PipeloaderPosition::isZoomAtMaxPos(double tolerance)
{
    const double maximum = effectiveZoomMax();
    return maximum <= zoom() && zoom() <= maximum + tolerance;
}

bool PipeloaderPosition::isZoomNearMinPos()
{
    return zoom() <= m_zoomMinPos + m_zoomLowSpeedArea;
}

bool PipeloaderPosition::isZoomNearMaxPos()
{
    return zoom() >= effectiveZoomMax() - m_zoomLowSpeedArea;
}

bool PipeloaderPosition::isZoomBeyondSwingLimit()
{
    return zoom() > m_maxZoomPosAtSwing;
}

void PipeloaderPosition::teach(zel::datapoint::BoolDatapoint* command, zel::datapoint::FloatDatapoint* parameter,
                               double value)
{
    if (command->get()) {
        parameter->set(static_cast<float>(value));
        command->set(false);
    }
}

void PipeloaderPosition::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    const Points& p = m_points;
    const std::pair<zel::datapoint::FloatDatapoint*, double*> parameters[] = {
        {p.swingPlungePos, &m_swingPlungePos},         {p.swingDrillCenterPos, &m_swingDrillCenterPos},
        {p.swingAwayFromCrosshead, &m_swingAwayFromCrosshead}, {p.swingLowSpeedArea, &m_swingLowSpeedArea},
        {p.zoomMinPos, &m_zoomMinPos},                 {p.zoomMaxPos, &m_zoomMaxPos},
        {p.zoomMaxPosNearPlunge, &m_zoomMaxPosNearPlunge}, {p.zoomLowSpeedArea, &m_zoomLowSpeedArea},
        {p.maxZoomPosAtSwing, &m_maxZoomPosAtSwing}};
    for (const auto& parameter : parameters) {
        if (&datapoint == parameter.first) {
            *parameter.second = parameter.first->get();
            return;
        }
    }
    if (&datapoint == p.teachPlungePos) {
        teach(p.teachPlungePos, p.swingPlungePos, angle());
    } else if (&datapoint == p.teachDrillCenterPos) {
        teach(p.teachDrillCenterPos, p.swingDrillCenterPos, angle());
    } else if (&datapoint == p.teachAwayFromCrosshead) {
        teach(p.teachAwayFromCrosshead, p.swingAwayFromCrosshead, angle());
    } else if (&datapoint == p.teachMinZoomPos) {
        teach(p.teachMinZoomPos, p.zoomMinPos, zoom());
    } else if (&datapoint == p.teachMaxZoomPos) {
        teach(p.teachMaxZoomPos, p.zoomMaxPos, zoom());
    } else if (&datapoint == p.teachMaxZoomPosNearPlunge) {
        teach(p.teachMaxZoomPosNearPlunge, p.zoomMaxPosNearPlunge, zoom());
    }
}

} // namespace kalder::pipeloader

/*
 * Answers where the pipe loader's swing and zoom stand by comparing the angle() and zoom()
 * readings, taken anew at each question, with position parameters held in members. The constructor
 * ties each member to its datapoint through m_watch, and onDatapointChanged() hands datapoint
 * changes to that same m_watch. The teach commands go the other way: they write the present
 * reading into a parameter's datapoint. With a plunge mechanism the zoom maximum also depends on
 * the swing angle, so some zoom answers change when only the swing moves.
 */
#include "Pipeloader/PipeloaderPosition.h"

#include "ZelBasic/AssertionFailure.h"

namespace kalder::pipeloader {

PipeloaderPosition::PipeloaderPosition(IPipeloaderArmSensors* armSensors, const Points& points, bool plungeMechanism)
    : m_pArmSensors(armSensors), m_plungeMechanism(plungeMechanism)
{
    zel::assert::assertNotNull(m_pArmSensors, "PipeloaderPosition::m_pArmSensors", __FILE__, __LINE__);
    const Points& p = points;
    m_watch.copy(*p.swingPlungePos, m_swingPlungePos);
    m_watch.copy(*p.swingDrillCenterPos, m_swingDrillCenterPos);
    m_watch.copy(*p.swingAwayFromCrosshead, m_swingAwayFromCrosshead);
    m_watch.copy(*p.swingLowSpeedArea, m_swingLowSpeedArea);
    m_watch.copy(*p.zoomMinPos, m_zoomMinPos);
    m_watch.copy(*p.zoomMaxPos, m_zoomMaxPos);
    m_watch.copy(*p.zoomMaxPosNearPlunge, m_zoomMaxPosNearPlunge);
    m_watch.copy(*p.zoomLowSpeedArea, m_zoomLowSpeedArea);
    m_watch.copy(*p.maxZoomPosAtSwing, m_maxZoomPosAtSwing);
    followTeach(p.teachPlungePos, p.swingPlungePos, &PipeloaderPosition::angle);
    followTeach(p.teachDrillCenterPos, p.swingDrillCenterPos, &PipeloaderPosition::angle);
    followTeach(p.teachAwayFromCrosshead, p.swingAwayFromCrosshead, &PipeloaderPosition::angle);
    followTeach(p.teachMinZoomPos, p.zoomMinPos, &PipeloaderPosition::zoom);
    followTeach(p.teachMaxZoomPos, p.zoomMaxPos, &PipeloaderPosition::zoom);
    followTeach(p.teachMaxZoomPosNearPlunge, p.zoomMaxPosNearPlunge, &PipeloaderPosition::zoom);
}

PipeloaderPosition::~PipeloaderPosition() = default;

// The tolerance opens the window downward only: with the position at 0 and a tolerance of 5,
// angles from -5 to 0 count and 0.1 does not.
bool PipeloaderPosition::isSwingAtPlungePos(double tolerance)
{
    return m_swingPlungePos - tolerance <= angle() && angle() <= m_swingPlungePos;
}

// Mirrors the plunge check with a window that opens upward: for a position of 180 and tolerance 5
// it spans 180 to 185.
bool PipeloaderPosition::isSwingAtDrillCenter(double tolerance)
{
    return m_swingDrillCenterPos <= angle() && angle() <= m_swingDrillCenterPos + tolerance;
}

// One-sided, so the end position and everything below it count as near too.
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

// The switch happens at the edge of the swing's low speed area: for a plunge position of 0 and an
// area of 5, the near-plunge maximum holds up to 5.0 and the general one from just above.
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

// Standing exactly on the limit is still allowed.
bool PipeloaderPosition::isZoomBeyondSwingLimit()
{
    return zoom() > m_maxZoomPosAtSwing;
}

void PipeloaderPosition::followTeach(zel::datapoint::BoolDatapoint* command, zel::datapoint::FloatDatapoint* parameter,
                                     double (PipeloaderPosition::*reading)())
{
    m_watch.follow(*command, [this, command, parameter, reading] {
        // Acting on true only means the reset below cannot start a second teach.
        if (command->get()) {
            parameter->set(static_cast<float>((this->*reading)()));
            command->set(false);
        }
    });
}

void PipeloaderPosition::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::pipeloader

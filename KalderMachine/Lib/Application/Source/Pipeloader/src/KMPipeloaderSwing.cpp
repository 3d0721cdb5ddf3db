#include "Pipeloader/KMPipeloaderSwing.h"

#include <cstdlib>
#include <initializer_list>

#include "Pipeloader/PipeloaderMotion.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder {
namespace pipeloader {

KMPipeloaderSwing::KMPipeloaderSwing(IPipeloaderPosition* position, IMovingMechanicsCommonDataSupplier* commonData,
                                     const Points& points, ruDedu::tools::IDebugLogger* debugLogger)
    : m_pPipeloaderPosition(position), m_pCommonData(commonData), m_points(points), m_pDebugLogger(debugLogger)
{
    zel::assert::assertNotNull(m_pPipeloaderPosition, "KMPipeloaderSwing::m_pPipeloaderPosition", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pCommonData, "KMPipeloaderSwing::m_pCommonData", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDebugLogger, "KMPipeloaderSwing::m_pDebugLogger", __FILE__, __LINE__);
    m_points.output->set(0);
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

bool KMPipeloaderSwing::stop()
{
    m_pDebugLogger->printXY(1, 4, "stopSwing        ");
    m_points.output->set(0);
    return false;
}

bool KMPipeloaderSwing::swing(std::int32_t direction, std::int32_t speed)
{
    const bool toDrillCenter = direction == PipeloaderMotionCommand::kFirst;
    m_pDebugLogger->printXY(1, 4, toDrillCenter ? "swingIn        " : "swingOut        ");
    const std::int32_t current =
        toDrillCenter ? rangeCurrent(m_toDrillCenterMin, m_toDrillCenterMax, std::abs(speed))
                      : rangeCurrent(m_toPlungeMin, m_toPlungeMax, std::abs(speed));
    if (current < 0) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
    bool negative = false;
    if (m_placement == 0 || m_placement == 3) {
        negative = toDrillCenter;
    } else if (m_placement == 1 || m_placement == 2) {
        negative = !toDrillCenter;
    } else {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Unknown pipeloader placement");
        return stop();
    }
    m_points.output->set(negative ? -current : current);
    return true;
}

bool KMPipeloaderSwing::update(const PipeloaderMotionCommand& command)
{
    if (!m_emergencyMode) {
        m_pDebugLogger->printXY(1, 3, "swing input: dir=%d speed=%d       ", static_cast<int>(command.direction),
                                static_cast<int>(command.speed));
    }
    if (m_pCommonData->isForcedOutput()) {
        return false;
    }
    if (command.speed < -100 || command.speed > 100) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return stop();
    }
    const std::int32_t direction = command.direction;
    if (direction == PipeloaderMotionCommand::kNone || !mayMove(*m_pCommonData)) {
        return stop();
    }
    if (direction != PipeloaderMotionCommand::kFirst && direction != PipeloaderMotionCommand::kSecond) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return stop();
    }
    if (m_emergencyMode) {
        return swing(direction, command.speed);
    }
    IPipeloaderPosition& p = *m_pPipeloaderPosition;
    const bool toPlunge = direction == PipeloaderMotionCommand::kSecond;
    if (p.isZoomBeyondSwingLimit() || (toPlunge && p.isSwingAtPlungePos(100.0)) ||
        (!toPlunge && p.isSwingAtDrillCenter(100.0))) {
        return stop();
    }
    if ((toPlunge && p.isSwingNearPlungePos()) || (!toPlunge && p.isSwingNearDrillCenter())) {
        return swing(direction, command.speed * m_lowAreaSpeedPercent / 100);
    }
    return swing(direction, command.speed);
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

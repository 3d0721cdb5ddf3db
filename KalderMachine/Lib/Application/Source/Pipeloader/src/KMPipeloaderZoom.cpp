#include "Pipeloader/KMPipeloaderZoom.h"

#include <initializer_list>

#include "Pipeloader/PipeloaderMotion.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder {
namespace pipeloader {

KMPipeloaderZoom::KMPipeloaderZoom(IPipeloaderPosition* position, IMovingMechanicsCommonDataSupplier* commonData,
                                   const Points& points, ruDedu::tools::IDebugLogger* debugLogger)
    : m_points(points), m_pDebugLogger(debugLogger), m_pCommonData(commonData), m_pPipeloaderPosition(position)
{
    zel::assert::assertNotNull(m_pCommonData, "KMPipeloaderZoom::m_pCommonData", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pPipeloaderPosition, "KMPipeloaderZoom::m_pPipeloaderPosition", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDebugLogger, "KMPipeloaderZoom::m_pDebugLogger", __FILE__, __LINE__);
    m_points.output->set(0);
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

bool KMPipeloaderZoom::stop()
{
    m_pDebugLogger->printXY(1, 2, "zoom - Stop          ");
    m_points.output->set(0);
    return false;
}

bool KMPipeloaderZoom::zoom(std::int32_t direction, std::int32_t speed)
{
    const bool extend = direction == PipeloaderMotionCommand::kFirst;
    m_pDebugLogger->printXY(1, 2, extend ? "zoom - Extend      " : "zoom - Retract       ");
    const std::int32_t current =
        extend ? rangeCurrent(m_extendMin, m_extendMax, speed) : rangeCurrent(m_retractMin, m_retractMax, speed);
    if (current < 0) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
    m_points.output->set(extend ? -current : current);
    return true;
}

bool KMPipeloaderZoom::update(const PipeloaderMotionCommand& command)
{
    if (!m_emergencyMode) {
        m_pDebugLogger->printXY(1, 1, "zoom input: dir=%d speed=%d       ", static_cast<int>(command.direction),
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
        return zoom(direction, command.speed);
    }
    IPipeloaderPosition& p = *m_pPipeloaderPosition;
    const bool retract = direction == PipeloaderMotionCommand::kSecond;
    if ((retract && p.isZoomAtMinPos(100.0)) || (!retract && p.isZoomAtMaxPos(100.0))) {
        return stop();
    }
    if ((retract && p.isZoomNearMinPos()) || (!retract && p.isZoomNearMaxPos())) {
        return zoom(direction, command.speed * m_lowAreaSpeedPercent / 100);
    }
    return zoom(direction, command.speed);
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

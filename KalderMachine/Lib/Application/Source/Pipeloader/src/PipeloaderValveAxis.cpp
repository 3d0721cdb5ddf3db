#include "Pipeloader/PipeloaderValveAxis.h"

#include <array>
#include <string>

#include "Pipeloader/PipeloaderMotion.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder::pipeloader {

namespace {

std::array<zel::datapoint::Datapoint*, 6> valveSettings(const PipeloaderValveAxis::Points& p)
{
    return {p.firstMin, p.firstMax, p.secondMin, p.secondMax, p.lowAreaSpeedPercent, p.emergencyMode};
}

} // namespace

PipeloaderValveAxis::PipeloaderValveAxis(const char* owner, IPipeloaderPosition* position,
                                         IMovingMechanicsCommonDataSupplier* commonData, const Points& points,
                                         ruDedu::tools::IDebugLogger* debugLogger, const Texts& texts)
    : m_pPipeloaderPosition(position), m_pCommonData(commonData), m_points(points), m_pDebugLogger(debugLogger),
      m_texts(texts)
{
    const std::string prefix = std::string(owner) + "::";
    zel::assert::assertNotNull(m_pPipeloaderPosition, (prefix + "m_pPipeloaderPosition").c_str(), __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pCommonData, (prefix + "m_pCommonData").c_str(), __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDebugLogger, (prefix + "m_pDebugLogger").c_str(), __FILE__, __LINE__);
    m_points.output->set(0);
    for (zel::datapoint::Datapoint* point : valveSettings(m_points)) {
        point->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    }
}

PipeloaderValveAxis::~PipeloaderValveAxis()
{
    for (zel::datapoint::Datapoint* point : valveSettings(m_points)) {
        point->unsubscribe(this);
    }
}

void PipeloaderValveAxis::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    const Points& p = m_points;
    if (&datapoint == p.firstMin) {
        m_firstMin = p.firstMin->get();
    } else if (&datapoint == p.firstMax) {
        m_firstMax = p.firstMax->get();
    } else if (&datapoint == p.secondMin) {
        m_secondMin = p.secondMin->get();
    } else if (&datapoint == p.secondMax) {
        m_secondMax = p.secondMax->get();
    } else if (&datapoint == p.lowAreaSpeedPercent) {
        m_lowAreaSpeedPercent = p.lowAreaSpeedPercent->get();
    } else if (&datapoint == p.emergencyMode) {
        m_emergencyMode = p.emergencyMode->get();
    }
}

std::int32_t PipeloaderValveAxis::directionCurrent(bool second, std::int32_t speed) const
{
    return second ? rangeCurrent(m_secondMin, m_secondMax, speed) : rangeCurrent(m_firstMin, m_firstMax, speed);
}

bool PipeloaderValveAxis::stop()
{
    m_pDebugLogger->printXY(1, m_texts.stopRow, "%s", m_texts.stopText);
    m_points.output->set(0);
    return false;
}

bool PipeloaderValveAxis::update(const PipeloaderMotionCommand& command)
{
    if (!m_emergencyMode) {
        m_pDebugLogger->printXY(1, m_texts.inputRow, m_texts.inputFormat, static_cast<int>(command.direction),
                                static_cast<int>(command.speed));
    }
    if (m_pCommonData->isForcedOutput()) {
        return false;
    }
    if (command.speed < -100 || command.speed > 100) {
        ZEL_REPORT_ASSERT();
        return stop();
    }
    const std::int32_t direction = command.direction;
    if (direction == PipeloaderMotionCommand::kNone || !mayMove(*m_pCommonData)) {
        return stop();
    }
    if (direction != PipeloaderMotionCommand::kFirst && direction != PipeloaderMotionCommand::kSecond) {
        ZEL_REPORT_ASSERT();
        return stop();
    }
    if (m_emergencyMode) {
        return drive(direction, command.speed);
    }
    const bool second = direction == PipeloaderMotionCommand::kSecond;
    if (isAtEnd(second)) {
        return stop();
    }
    if (isNearEnd(second)) {
        return drive(direction, command.speed * m_lowAreaSpeedPercent / 100);
    }
    return drive(direction, command.speed);
}

} // namespace kalder::pipeloader

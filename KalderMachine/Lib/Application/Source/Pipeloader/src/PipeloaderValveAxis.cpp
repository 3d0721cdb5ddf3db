/*
 * Turns a motion command, a direction with a speed in percent, into the output of one pipe loader
 * axis. update() sends the command through a chain of checks, and a command that fails one ends in
 * stop(), which writes 0; forced output is the exception and leaves the output untouched. What
 * passes goes to drive(), at reduced speed near an end position. isAtEnd() and isNearEnd() supply
 * the position checks, and the current limits follow their datapoints through m_watch.
 */
#include "Pipeloader/PipeloaderValveAxis.h"

#include <string>

#include "Pipeloader/PipeloaderMotion.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace kalder::pipeloader {

PipeloaderValveAxis::PipeloaderValveAxis(const char* owner, IPipeloaderPosition* position,
                                         IMovingMechanicsCommonDataSupplier* commonData, const Points& points,
                                         ruDedu::tools::IDebugLogger* debugLogger, const Texts& texts)
    : m_pPipeloaderPosition(position), m_pCommonData(commonData), m_points(points), m_pDebugLogger(debugLogger),
      m_texts(texts)
{
    // The owner's name goes into the assertion texts, so a failed check tells which axis was set
    // up wrongly.
    const std::string prefix = std::string(owner) + "::";
    zel::assert::assertNotNull(m_pPipeloaderPosition, (prefix + "m_pPipeloaderPosition").c_str(), __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pCommonData, (prefix + "m_pCommonData").c_str(), __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDebugLogger, (prefix + "m_pDebugLogger").c_str(), __FILE__, __LINE__);
    // The output starts at 0, whatever the datapoint held before.
    m_points.output->set(0);
    m_watch.copy(*m_points.firstMin, m_firstMin);
    m_watch.copy(*m_points.firstMax, m_firstMax);
    m_watch.copy(*m_points.secondMin, m_secondMin);
    m_watch.copy(*m_points.secondMax, m_secondMax);
    m_watch.copy(*m_points.lowAreaSpeedPercent, m_lowAreaSpeedPercent);
    m_watch.copy(*m_points.emergencyMode, m_emergencyMode);
}

PipeloaderValveAxis::~PipeloaderValveAxis() = default;

void PipeloaderValveAxis::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

std::int32_t PipeloaderValveAxis::directionCurrent(bool second, std::int32_t speed) const
{
    return second ? rangeCurrent(m_secondMin, m_secondMax, speed) : rangeCurrent(m_firstMin, m_firstMax, speed);
}

// Returns false so that update() can hand the result straight on as "not driving".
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
    // Comes before every write to the output, stop() included, so a forced value survives any
    // command, even an invalid one.
    if (m_pCommonData->isForcedOutput()) {
        return false;
    }
    // Both ends, -100 and 100, are still accepted.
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
    // Skips the end stops and the slow zone, but the forced output, speed range, direction and
    // mayMove() checks above still hold.
    if (m_emergencyMode) {
        return drive(direction, command.speed);
    }
    const bool second = direction == PipeloaderMotionCommand::kSecond;
    // Must come before the slow zone check, as a position at the end can also count as near it and
    // would then still be driven slowly.
    if (isAtEnd(second)) {
        return stop();
    }
    if (isNearEnd(second)) {
        // A speed of 50 with 20 percent becomes 10.
        return drive(direction, command.speed * m_lowAreaSpeedPercent / 100);
    }
    return drive(direction, command.speed);
}

} // namespace kalder::pipeloader

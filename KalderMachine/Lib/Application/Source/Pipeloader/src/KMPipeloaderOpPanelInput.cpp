/*
 * Turns one lever and two buttons into pipeloader commands. Swing and zoom come from the lever's X
 * and Y axes and the clamp from its Z direction, and these getters read the lever afresh. The
 * buttons serve either the plunge or the gripper, depending on the second-function datapoint.
 * Datapoint values are used through copies that m_watch renews when onDatapointChanged() passes a
 * change on.
 */
#include "Pipeloader/KMPipeloaderOpPanelInput.h"

#include <cmath>

#include "DrillControl/PipeLoaderLeverAdapters.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace kalder::pipeloader {

namespace {

// A lever axis as a motion: its speed, and the direction of the side it
// leans to (none at rest).
PipeloaderMotionCommand motionOf(double axis, std::int32_t negativeSide, std::int32_t positiveSide)
{
    PipeloaderMotionCommand command;
    // The direction carries the sign, so speed is a magnitude with the fraction cut off: -0.456
    // gives 45 towards the negative side.
    command.speed = static_cast<std::int32_t>(std::fabs(axis) * 100.0);
    if (axis < 0.0) {
        command.direction = negativeSide;
    } else if (axis > 0.0) {
        command.direction = positiveSide;
    }
    return command;
}

} // namespace

// A null lever makes the object create and own one; a lever passed in stays the caller's and must
// outlive it. m_pLever is initialized from m_ownLever, so m_ownLever has to stay declared before
// it in the class.
KMPipeloaderOpPanelInput::KMPipeloaderOpPanelInput(KMPipeloaderButtonInput* buttons,
                                                   zel::datapoint::BoolDatapoint* clampInterlocked,
                                                   zel::datapoint::BoolDatapoint* secondFunction,
                                                   zel::datapoint::LongDatapoint* placement, bool plungeMechanism,
                                                   rb::pipeloader::ILeverLeft* lever)
    : m_pButtons(buttons),
      m_pClampInterlocked(clampInterlocked),
      m_pSecondFunction(secondFunction),
      m_pPlacement(placement),
      m_plungeMechanism(plungeMechanism),
      m_ownLever(lever == nullptr ? std::make_unique<rb::pipeloader::LeverLeftAdaperOpPanel>() : nullptr),
      m_pLever(lever == nullptr ? m_ownLever.get() : lever)
{
    zel::assert::assertNotNull(m_pButtons, "KMPipeloaderOpPanelInput::m_pButtons", __FILE__, __LINE__);
    m_watch.copy(*m_pClampInterlocked, m_clampInterlocked);
    m_watch.copy(*m_pPlacement, m_placement);
    if (m_plungeMechanism) {
        m_watch.follow(*m_pSecondFunction, [this] {
            m_secondFunction = m_pSecondFunction->get();
            // A button still held when the second function ends would turn from a gripper command
            // into a plunge command at once. The latch keeps the plunge at 0 until the buttons are
            // let go.
            if (!m_secondFunction && anyButton()) {
                m_plungeLatch = true;
            }
        });
    }
}

KMPipeloaderOpPanelInput::~KMPipeloaderOpPanelInput() = default;

PipeloaderMotionCommand KMPipeloaderOpPanelInput::getSwingCommand()
{
    m_pLever->read();
    // Placements 1 and 3 swap the sides, so a negative X gives kSecond there and kFirst for any
    // other value.
    const bool mirrored = m_placement == 1 || m_placement == 3;
    const std::int32_t negativeSide = mirrored ? PipeloaderMotionCommand::kSecond : PipeloaderMotionCommand::kFirst;
    const std::int32_t positiveSide = mirrored ? PipeloaderMotionCommand::kFirst : PipeloaderMotionCommand::kSecond;
    return motionOf(m_pLever->getX(), negativeSide, positiveSide);
}

PipeloaderMotionCommand KMPipeloaderOpPanelInput::getZoomCommand()
{
    m_pLever->read();
    return motionOf(m_pLever->getY(), PipeloaderMotionCommand::kSecond, PipeloaderMotionCommand::kFirst);
}

int KMPipeloaderOpPanelInput::getClampCommand()
{
    m_pLever->read();
    const long clampSwitch = m_pLever->getZDirection();
    if (clampSwitch == -1) {
        return 1;
    }
    // The interlock holds back command 2 only; command 1 stays available.
    if (clampSwitch == 1 && !m_clampInterlocked) {
        return 2;
    }
    return 0;
}

int KMPipeloaderOpPanelInput::getPlungeCommand()
{
    if (!m_plungeMechanism) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    // Cleared before the test below, so the latch ends in the first call that finds no button
    // pressed.
    if (!anyButton()) {
        m_plungeLatch = false;
    }
    if (m_secondFunction || m_plungeLatch) {
        return 0;
    }
    return buttonCommand();
}

int KMPipeloaderOpPanelInput::getGripperCommand()
{
    if (!m_plungeMechanism) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    if (!m_secondFunction) {
        return 0;
    }
    return buttonCommand();
}

bool KMPipeloaderOpPanelInput::isNeutral()
{
    IKMPipeloaderInput& self = *this;
    const bool motionNeutral = self.getSwingCommand().direction == PipeloaderMotionCommand::kNone &&
                               self.getZoomCommand().direction == PipeloaderMotionCommand::kNone &&
                               self.getClampCommand() == 0;
    // Stops here because the plunge and gripper getters would report an assert without the
    // mechanism.
    if (!m_plungeMechanism) {
        return motionNeutral;
    }
    return motionNeutral && self.getPlungeCommand() == 0 && self.getGripperCommand() == 0;
}

void KMPipeloaderOpPanelInput::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::pipeloader

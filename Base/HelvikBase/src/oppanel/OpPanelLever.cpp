/*
 * Holds one simulated lever: its axes, its push buttons and its position on the panel. Each
 * accepted axis is owned here together with a wrapper around it, and readers get the wrapper
 * instead of the axis, while the buttons are raw pointers that this class deletes itself. Axes and
 * buttons are reached by slot index, and the getters answer an index outside the range with null.
 */
#include "HelvikBase/oppanel/OpPanelLever.h"

#include "HelvikBase/oppanel/OpPanelAxes.h"
#include "HelvikBase/oppanel/PanelSignals.h"
#include "ZelBasic/DebugInfo.h"

OpPanelLever::OpPanelLever(const ZelString& name) : m_buttons(kButtons, nullptr), m_name(name) {}

OpPanelLever::~OpPanelLever()
{
    for (SimulatedOpPanelKey* button : m_buttons) {
        delete button;
    }
}

void OpPanelLever::setAxis(std::int32_t index, SimulatedLeverAxis* axis)
{
    // Ownership is taken before the range check, so an axis passed with a bad index is deleted on
    // return.
    std::unique_ptr<SimulatedLeverAxis> owned(axis);
    if (index < 0 || index >= kAxes) {
        return;
    }
    // A replaced axis and its wrapper stay in the owned lists, so pointers from getAxis() remain
    // usable until the lever is destroyed.
    m_ownedWrappers.emplace_back(new SimulatedLeverAxisWrapper(axis));
    m_axes[index] = m_ownedWrappers.back().get();
    m_ownedAxes.push_back(std::move(owned));
}

SimulatedLeverAxisWrapper* OpPanelLever::getAxis(std::int32_t index) const
{
    return index >= 0 && index < kAxes ? m_axes[index] : nullptr;
}

void OpPanelLever::addAnalogAxis(std::int32_t index, std::int32_t mainSignal, std::int32_t middleSignal,
                                 std::int32_t twinSignal, bool inverted)
{
    auto* axis = new OpPanelLeverAxis();
    axis->setMainSignal(mainSignal);
    axis->setMiddlePositionSignal(middleSignal);
    axis->setTwinSignal(twinSignal);
    axis->setInverted(inverted);
    setAxis(index, axis);
}

void OpPanelLever::addDigitalAxis(std::int32_t index, std::int32_t positiveSignal, std::int32_t negativeSignal,
                                  bool inverted)
{
    auto* axis = new OpPanelDigitalLeverAxis();
    axis->setPositiveSignal(positiveSignal);
    axis->setNegativeSignal(negativeSignal);
    axis->setInverted(inverted);
    setAxis(index, axis);
}

void OpPanelLever::setButton(std::int32_t index, std::int32_t signal, std::int32_t bitmapId)
{
    if (index < 0 || index >= kButtons) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, index);
        return;
    }
    SimulatedDiginItem* input = nullptr;
    if (signal != kNoPanelSignal && !findDigitalInput(signal, input)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, signal);
    }
    // The old button is deleted here, so a pointer from getButton() must not be kept across a
    // second setButton() for the same slot.
    delete m_buttons[index];
    m_buttons[index] = new DigInButton(input, bitmapId, 0, 0);
}

SimulatedOpPanelKey* OpPanelLever::getButton(std::int32_t index) const
{
    return index >= 0 && index < kButtons ? m_buttons[index] : nullptr;
}

void OpPanelLever::resetAxes()
{
    for (SimulatedLeverAxisWrapper* axis : m_axes) {
        if (axis != nullptr) {
            axis->setDeflection(0.0);
        }
    }
}

void OpPanelLever::setPosition(std::int32_t left, std::int32_t top)
{
    m_left = left;
    m_top = top;
}

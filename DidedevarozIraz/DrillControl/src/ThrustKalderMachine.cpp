/*
 * Drives the thrust outputs of the machine by writing items for pressure, flow, direction and
 * traverse. Feeding goes through setPressure() and setFlow(), which share setValve(), while
 * traverse() switches its own set of items at the start and end of a move. Both use the flow item
 * and the thrust display, so m_traverseActive decides who may clear the flow. While m_forcedOutput
 * is set, the methods that drive outputs write nothing.
 */
#include "DrillControl/ThrustKalderMachine.h"

namespace rb::drillControl {

ThrustKalderMachine::ThrustKalderMachine(
    zel::datapoint::LongDatapoint& pressure, zel::datapoint::LongDatapoint& flow,
    zel::datapoint::BoolDatapoint& feedDown, zel::datapoint::BoolDatapoint& feedUp,
    zel::datapoint::LongDatapoint& traverseCurrent, zel::datapoint::BoolDatapoint& setToTraverse,
    zel::datapoint::BoolDatapoint& pressureToFeed, zel::datapoint::BoolDatapoint& traverseLoad,
    zel::datapoint::BoolDatapoint& guiThrustOn, zel::datapoint::LongDatapoint& flowAtTraverse,
    zel::datapoint::BoolDatapoint& forcedOutput)
    : m_pressure(pressure),
      m_flow(flow),
      m_feedDown(feedDown),
      m_feedUp(feedUp),
      m_traverseCurrent(traverseCurrent),
      m_setToTraverse(setToTraverse),
      m_pressureToFeed(pressureToFeed),
      m_traverseLoad(traverseLoad),
      m_guiThrustOn(guiThrustOn),
      m_flowAtTraverse(flowAtTraverse),
      m_forcedOutputDp(forcedOutput)
{
    m_followed.copy(m_forcedOutputDp, m_forcedOutput);
}

long ThrustKalderMachine::traverse(long current)
{
    if (m_forcedOutput) {
        return 0;
    }
    m_traverseCurrent.set(static_cast<std::int32_t>(current));
    // The mode items are written only when a traverse begins or ends. Going from 300 to 500
    // changes just the current item, while 500 to 0 also clears flow, load and display.
    if (current != 0 && !m_traverseActive) {
        m_flow.set(m_flowAtTraverse.get());
        m_setToTraverse.set(true);
        m_pressureToFeed.set(true);
        m_guiThrustOn.set(true);
        m_traverseLoad.set(true);
        m_traverseActive = true;
    } else if (current == 0 && m_traverseActive) {
        m_flow.set(0);
        m_guiThrustOn.set(false);
        m_traverseLoad.set(false);
        m_traverseActive = false;
    }
    return current;
}

void ThrustKalderMachine::setFlow(long flow) { setValve(m_flow, m_setToTraverse, m_flowActive, flow); }

void ThrustKalderMachine::setPressure(long pressure)
{
    setValve(m_pressure, m_pressureToFeed, m_pressureActive, pressure);
}

void ThrustKalderMachine::setValve(zel::datapoint::LongDatapoint& output, zel::datapoint::BoolDatapoint& traverseMode,
                                   bool& active, long value)
{
    if (m_forcedOutput) {
        return;
    }
    output.set(static_cast<std::int32_t>(value));
    // Only a non-zero value takes the valve out of traverse mode; writing 0 leaves the mode item
    // as it was.
    if (value != 0) {
        traverseMode.set(false);
    }
    active = value != 0;
    updateThrustOn();
}

void ThrustKalderMachine::stop()
{
    if (m_forcedOutput) {
        return;
    }
    m_feedDown.set(false);
    m_feedUp.set(false);
    // During a traverse the flow item holds the traverse flow, so stopping the feed must not clear
    // it; traverse(0) does that.
    if (!m_traverseActive) {
        m_flow.set(0);
        m_flowActive = false;
    }
    m_pressure.set(0);
    m_pressureActive = false;
    updateThrustOn();
}

void ThrustKalderMachine::feed(long pressure, long flow, bool downwards)
{
    if (m_forcedOutput) {
        return;
    }
    // Pressure and flow are set before the direction outputs, so the values are in place when a
    // direction is switched on.
    setPressure(pressure);
    setFlow(flow);
    m_feedDown.set(downwards);
    m_feedUp.set(!downwards);
}

void ThrustKalderMachine::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

void ThrustKalderMachine::updateThrustOn()
{
    // Thrust counts as on only with both pressure and flow non-zero. The item is written on a
    // change alone, so repeated calls with the same result do not overwrite what traverse() put
    // there.
    const bool on = m_flowActive && m_pressureActive;
    if (on != m_thrustOn) {
        m_guiThrustOn.set(on);
        m_thrustOn = on;
    }
}

} // namespace rb::drillControl

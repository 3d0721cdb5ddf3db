/*
 * Keeps the current ranges of the pressure and flow valves as last notified by four datapoints,
 * both starting from the same initial range, and reports each notified change to rangeChanged.
 */
#include "MainDrillFSM/FeedValveCurrents.h"

FeedValveCurrents::FeedValveCurrents(zel::datapoint::LongDatapoint& pressureMin,
                                     zel::datapoint::LongDatapoint& pressureMax,
                                     zel::datapoint::LongDatapoint& flowMin, zel::datapoint::LongDatapoint& flowMax,
                                     Range initial)
    : m_dpPressureMin(pressureMin),
      m_dpPressureMax(pressureMax),
      m_dpFlowMin(flowMin),
      m_dpFlowMax(flowMax),
      m_pressure(initial),
      m_flow(initial)
{
    m_followed.add({&m_dpPressureMin, &m_dpPressureMax, &m_dpFlowMin, &m_dpFlowMax});
}

void FeedValveCurrents::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_dpPressureMin) {
        m_pressure.minimum = m_dpPressureMin.get();
    } else if (&datapoint == &m_dpPressureMax) {
        m_pressure.maximum = m_dpPressureMax.get();
    } else if (&datapoint == &m_dpFlowMin) {
        m_flow.minimum = m_dpFlowMin.get();
    } else if (&datapoint == &m_dpFlowMax) {
        m_flow.maximum = m_dpFlowMax.get();
    } else {
        // Leaves before rangeChanged, which would otherwise take a foreign datapoint for a flow
        // change.
        return;
    }
    // Called after the new value is stored, so the override works with the updated range; true
    // stands for pressure, false for flow.
    rangeChanged(&datapoint == &m_dpPressureMin || &datapoint == &m_dpPressureMax);
}

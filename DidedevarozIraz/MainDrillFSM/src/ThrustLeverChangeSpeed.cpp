#include "MainDrillFSM/ThrustLeverChangeSpeed.h"

#include "ZelGeneral/datapoint/DatapointSubscription.h"

ThrustLeverChangeSpeed::ThrustLeverChangeSpeed(zel::datapoint::LongDatapoint& pressureMin,
                                               zel::datapoint::LongDatapoint& pressureMax,
                                               zel::datapoint::LongDatapoint& flowMin,
                                               zel::datapoint::LongDatapoint& flowMax)
    : m_dpPressureMin(pressureMin), m_dpPressureMax(pressureMax), m_dpFlowMin(flowMin), m_dpFlowMax(flowMax)
{
    m_dpPressureMin.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_dpPressureMax.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_dpFlowMin.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_dpFlowMax.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

ThrustLeverChangeSpeed::~ThrustLeverChangeSpeed()
{
    m_dpPressureMin.unsubscribe(this);
    m_dpPressureMax.unsubscribe(this);
    m_dpFlowMin.unsubscribe(this);
    m_dpFlowMax.unsubscribe(this);
}

void ThrustLeverChangeSpeed::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_dpPressureMin || &datapoint == &m_dpPressureMax) {
        if (&datapoint == &m_dpPressureMin) {
            m_pressureMin = m_dpPressureMin.get();
        } else {
            m_pressureMax = m_dpPressureMax.get();
        }
        const std::int64_t range = static_cast<std::int64_t>(m_pressureMax) - m_pressureMin;
        if (range > 0) {
            m_pilotPressureStep = 100.0 / static_cast<double>(range) * 2.0;
            m_reamPressureStep = m_pilotPressureStep;
        }
    } else if (&datapoint == &m_dpFlowMin || &datapoint == &m_dpFlowMax) {
        if (&datapoint == &m_dpFlowMin) {
            m_flowMin = m_dpFlowMin.get();
        } else {
            m_flowMax = m_dpFlowMax.get();
        }
        const std::int64_t range = static_cast<std::int64_t>(m_flowMax) - m_flowMin;
        if (range > 0) {
            m_flowStep = 100.0 / static_cast<double>(range) * 2.0;
        }
    }
}

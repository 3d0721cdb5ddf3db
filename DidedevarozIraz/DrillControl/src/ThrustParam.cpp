#include "DrillControl/ThrustParam.h"

#include <algorithm>

#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace rb {
namespace drillControl {

namespace {

int thrustCurrentOf(double percent, int minimum, int maximum)
{
    const double p = std::min(100.0, std::max(0.0, percent));
    return static_cast<int>(static_cast<double>(maximum - minimum) * p / 100.0) + minimum;
}

} // namespace

ThrustParam::ThrustParam(zel::datapoint::LongDatapoint& pressureMin, zel::datapoint::LongDatapoint& pressureMax,
                         zel::datapoint::LongDatapoint& flowMin, zel::datapoint::LongDatapoint& flowMax)
    : m_dpPressureMin(pressureMin), m_dpPressureMax(pressureMax), m_dpFlowMin(flowMin), m_dpFlowMax(flowMax)
{
    for (zel::datapoint::LongDatapoint* point : {&m_dpPressureMin, &m_dpPressureMax, &m_dpFlowMin, &m_dpFlowMax}) {
        point->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    }
}

ThrustParam::~ThrustParam()
{
    for (zel::datapoint::LongDatapoint* point : {&m_dpPressureMin, &m_dpPressureMax, &m_dpFlowMin, &m_dpFlowMax}) {
        point->unsubscribe(this);
    }
}

int ThrustParam::toPressureCurrent(double percent) const
{
    return thrustCurrentOf(percent, m_pressureMin, m_pressureMax);
}

int ThrustParam::toFlowCurrent(double percent) const
{
    return thrustCurrentOf(percent, m_flowMin, m_flowMax);
}

void ThrustParam::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_dpPressureMin) {
        m_pressureMin = m_dpPressureMin.get();
    } else if (&datapoint == &m_dpPressureMax) {
        m_pressureMax = m_dpPressureMax.get();
    } else if (&datapoint == &m_dpFlowMin) {
        m_flowMin = m_dpFlowMin.get();
    } else if (&datapoint == &m_dpFlowMax) {
        m_flowMax = m_dpFlowMax.get();
    }
}

} // namespace drillControl
} // namespace rb

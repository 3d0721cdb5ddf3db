/*
 * Judges movement from the measured flow and adds up the volume moved, which drops to zero once
 * the flow no longer exceeds its limit. The limits are local copies, refreshed through
 * onDatapointChanged.
 */
#include "Stingers/Fsm/StingerMoveSurveillance.h"

#include <cmath>

namespace kalder::stinger {

StingerMoveSurveillance::StingerMoveSurveillance(IFlowSensor* flowSensor, zel::datapoint::FloatDatapoint* flowLimit,
                                                 zel::datapoint::FloatDatapoint* volumeLimit,
                                                 zel::datapoint::FloatDatapoint* volumeValue,
                                                 double executionPeriodMs)
    : m_pFlowSensor(flowSensor),
      m_pFlowLimit(flowLimit),
      m_pVolumeLimit(volumeLimit),
      m_pVolumeValue(volumeValue),
      m_cycleMinutes(executionPeriodMs / 1000.0 / 60.0)
{
    m_watch.copy(*m_pFlowLimit, m_flowLimit);
    m_watch.copy(*m_pVolumeLimit, m_volumeLimit);
}

StingerMoveSurveillance::~StingerMoveSurveillance() = default;

bool StingerMoveSurveillance::isMoving()
{
    return std::fabs(m_pFlowSensor->getFlow()) > m_flowLimit;
}

bool StingerMoveSurveillance::isVolumeExceeded()
{
    const double flow = m_pFlowSensor->getFlow();
    // Adds one period's flow, so call this once per period: at 100 ms a flow of 30 per minute adds
    // 30 * 100 / 60000 = 0.05. A second call would count the same flow twice.
    m_volume += std::fabs(flow) * m_cycleMinutes;
    if (!isMoving()) {
        m_volume = 0.0;
    }
    m_pVolumeValue->set(static_cast<float>(m_volume));
    return m_volume > m_volumeLimit;
}

void StingerMoveSurveillance::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::stinger

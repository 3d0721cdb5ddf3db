/*
 * Drives the bailing valve with a fixed current, without regulating on the flow: execute repeats
 * the wanted current each cycle while active, and openValve and closeValve apply the manual
 * current directly.
 */
#include "Water/WaterBailingManual.h"

namespace kalder::water {

WaterBailingManual::WaterBailingManual(ILoadValve* loadValve, zel::datapoint::BoolDatapoint* emergencyStop,
                                       zel::datapoint::BoolDatapoint* forcedOutput,
                                       zel::datapoint::LongDatapoint* output,
                                       zel::datapoint::LongDatapoint* manualCurrent,
                                       zel::datapoint::FloatDatapoint* measuredFlow)
    : m_valve(loadValve, output, emergencyStop, forcedOutput),
      m_pManualCurrent(manualCurrent),
      m_pMeasuredFlow(measuredFlow)
{
    m_valve.follow(m_watch);
    m_watch.add({m_pMeasuredFlow});
    m_watch.copy(*m_pManualCurrent, m_manualCurrent);
}

WaterBailingManual::~WaterBailingManual() = default;

void WaterBailingManual::execute()
{
    // Returns without writing, so a closing current set after deactivation stays until stopValve.
    if (m_valve.isBlocked() || !m_active) {
        return;
    }
    m_valve.set(m_wantedCurrent);
}

void WaterBailingManual::openValve()
{
    m_valve.driveUnlessBlocked(m_manualCurrent);
}

void WaterBailingManual::closeValve()
{
    // Same strength, opposite direction: a manual current of 400 closes with -400.
    m_valve.driveUnlessBlocked(-m_manualCurrent);
}

void WaterBailingManual::stopValve()
{
    // Cleared as well, or the next execute would drive the old current again.
    m_wantedCurrent = 0;
    m_valve.stop();
}

void WaterBailingManual::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::water

#include "Water/WaterBailingManual.h"

namespace kalder::water {

WaterBailingManual::WaterBailingManual(ILoadValve* loadValve, zel::events::IEventService* eventService,
                                       zel::time::ITimerService* timerService,
                                       zel::datapoint::BoolDatapoint* emergencyStop,
                                       zel::datapoint::BoolDatapoint* forcedOutput,
                                       zel::datapoint::LongDatapoint* output,
                                       zel::datapoint::LongDatapoint* manualCurrent,
                                       zel::datapoint::FloatDatapoint* measuredFlow)
    : m_pLoadValve(loadValve),
      m_pEventService(eventService),
      m_pTimerService(timerService),
      m_pEmergencyStop(emergencyStop),
      m_pForcedOutput(forcedOutput),
      m_pOutput(output),
      m_pManualCurrent(manualCurrent),
      m_pMeasuredFlow(measuredFlow)
{
    m_watch.follow(*m_pEmergencyStop, [this] {
        m_emergencyStop = m_pEmergencyStop->get();
        if (m_emergencyStop) {
            m_pLoadValve->release(kBailingLoadValveUser);
        }
    });
    m_watch.copy(*m_pForcedOutput, m_forcedOutput);
    m_watch.add({m_pMeasuredFlow});
    m_watch.copy(*m_pManualCurrent, m_manualCurrent);
}

WaterBailingManual::~WaterBailingManual() = default;

void WaterBailingManual::execute()
{
    if (isBlocked() || !m_active) {
        return;
    }
    if (m_wantedCurrent == 0) {
        stopValve();
    } else {
        drive(m_wantedCurrent);
    }
}

void WaterBailingManual::openValve()
{
    if (!isBlocked()) {
        drive(m_manualCurrent);
    }
}

void WaterBailingManual::closeValve()
{
    if (!isBlocked()) {
        drive(-m_manualCurrent);
    }
}

void WaterBailingManual::stopValve()
{
    m_wantedCurrent = 0;
    m_pOutput->set(0);
    m_pLoadValve->release(kBailingLoadValveUser);
}

void WaterBailingManual::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

void WaterBailingManual::drive(std::int32_t current)
{
    m_pOutput->set(current);
    m_pLoadValve->request(kBailingLoadValveUser);
}

} // namespace kalder::water

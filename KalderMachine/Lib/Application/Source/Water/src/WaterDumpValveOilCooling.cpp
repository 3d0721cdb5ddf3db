/*
 * Decides when the oil needs cooling water and switches the dump valve output. Motor events record
 * whether the auxiliary or the rotation system runs, and the followed items supply the two oil
 * temperatures and the start and stop limits. Emergency stop closes the output at once, and
 * setActive is ignored until it is over.
 */
#include "Water/WaterDumpValveOilCooling.h"

#include <algorithm>

namespace kalder::water {

WaterDumpValveOilCooling::WaterDumpValveOilCooling(
    ILoadValve* loadValve, zel::events::IEventService* eventService, zel::datapoint::BoolDatapoint* emergencyStop,
    zel::datapoint::BoolDatapoint* forcedOutput, zel::datapoint::BoolDatapoint* output,
    zel::datapoint::FloatDatapoint* thrustOilTemp, zel::datapoint::FloatDatapoint* driveOilTemp,
    zel::datapoint::FloatDatapoint* startTemp, zel::datapoint::FloatDatapoint* stopTemp)
    : m_pLoadValve(loadValve),
      m_pEventService(eventService),
      m_pEmergencyStop(emergencyStop),
      m_pForcedOutput(forcedOutput),
      m_pOutput(output),
      m_pThrustOilTemp(thrustOilTemp),
      m_pDriveOilTemp(driveOilTemp),
      m_pStartTemp(startTemp),
      m_pStopTemp(stopTemp)
{
    m_watch.follow(*m_pEmergencyStop, [this] {
        m_emergencyStop = m_pEmergencyStop->get();
        // Writes the output directly, because setActive returns early once m_emergencyStop is set.
        if (m_emergencyStop) {
            m_pOutput->set(false);
            m_pLoadValve->release(kLoadValveUser);
        }
    });
    m_watch.copy(*m_pForcedOutput, m_forcedOutput);
    m_watch.copy(*m_pThrustOilTemp, m_thrustOilTemp);
    m_watch.copy(*m_pDriveOilTemp, m_driveOilTemp);
    m_watch.copy(*m_pStartTemp, m_startTemp);
    m_watch.copy(*m_pStopTemp, m_stopTemp);
    m_eventEntry.enter(m_pEventService, this);
}

WaterDumpValveOilCooling::~WaterDumpValveOilCooling() = default;

bool WaterDumpValveOilCooling::isCoolingNeeded() const
{
    // One running system is enough; with both stopped no cooling is wanted, however hot the oil
    // is.
    if (!m_auxSystemRunning && !m_rotationSystemRunning) {
        return false;
    }
    // The hotter oil decides, with hysteresis between the limits. With stop 45 and start 55,
    // warming to 50 keeps the valve closed and 55 opens it; cooling back to 50 keeps it open and
    // 44 closes it.
    const float hottest = std::max(m_thrustOilTemp, m_driveOilTemp);
    if (hottest < m_stopTemp) {
        return false;
    }
    if (hottest >= m_startTemp) {
        return true;
    }
    // Between the limits the last accepted setActive value stands, which prevents rapid switching.
    return m_active;
}

void WaterDumpValveOilCooling::setActive(bool on)
{
    // Returns before m_active changes, so a refused request does not shift the hysteresis.
    if (m_emergencyStop || m_forcedOutput) {
        return;
    }
    m_active = on;
    m_pOutput->set(on);
}

void WaterDumpValveOilCooling::handle(const rb::motorcontrol::EvAuxilarySystemStarted&)
{
    m_auxSystemRunning = true;
}

void WaterDumpValveOilCooling::handle(const rb::motorcontrol::EvAuxilarySystemStopped&)
{
    m_auxSystemRunning = false;
}

void WaterDumpValveOilCooling::handle(const rb::motorcontrol::EvRotationSystemStarted&)
{
    m_rotationSystemRunning = true;
}

void WaterDumpValveOilCooling::handle(const rb::motorcontrol::EvRotationSystemStopped&)
{
    m_rotationSystemRunning = false;
}

void WaterDumpValveOilCooling::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::water

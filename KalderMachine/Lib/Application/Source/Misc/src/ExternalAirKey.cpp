/*
 * Toggles the external air with each button press and hands the result to the m_switchAir
 * callback. A press counts only while the auxiliary system runs and neither emergency stop nor
 * forced output is active; a system stop or an emergency stop switches the air off.
 */
#include "Misc/ExternalAirKey.h"

#include <utility>

namespace kalder::misc {

ExternalAirKey::ExternalAirKey(zel::datapoint::BoolDatapoint* forcedOutput,
                               zel::datapoint::BoolDatapoint* emergencyStop, std::function<void(bool on)> switchAir)
    : m_pForcedOutput(forcedOutput), m_pEmergencyStop(emergencyStop), m_switchAir(std::move(switchAir))
{
    m_watch.follow(*m_pForcedOutput, [this] {
        m_forcedOutput = m_pForcedOutput->get();
        // The end of forcing switches off, so that m_on and the air start from the same state
        // again.
        if (!m_forcedOutput) {
            off();
        }
    });
    m_watch.follow(*m_pEmergencyStop, [this] {
        m_emergencyStop = m_pEmergencyStop->get();
        if (m_emergencyStop) {
            off();
        }
    });
}

ExternalAirKey::~ExternalAirKey() = default;

void ExternalAirKey::handle(const EvExtAirButtonPressed&)
{
    if (m_auxiliarySystemRunning && !m_emergencyStop && !m_forcedOutput) {
        m_on = !m_on;
        m_switchAir(m_on);
    }
}

void ExternalAirKey::handle(const rb::motorcontrol::EvAuxilarySystemStarted&)
{
    m_auxiliarySystemRunning = true;
}

void ExternalAirKey::handle(const rb::motorcontrol::EvAuxilarySystemStopped&)
{
    m_auxiliarySystemRunning = false;
    off();
}

// Calls m_switchAir even if the air is already off; the callback must not be empty, as
// std::function would throw.
void ExternalAirKey::off()
{
    m_on = false;
    m_switchAir(false);
}

void ExternalAirKey::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::misc

/*
 * Passes a current on to the inner output only while the auxiliary system runs and no emergency
 * stop is active. Events and the emergency stop datapoint keep the two flags, and setOutput reads
 * them on each call.
 */
#include "Stingers/PwmStinger/StingerControl.h"

#include "ZelBasic/AssertionFailure.h"

namespace kalder::stinger {

StingerControl::StingerControl(zel::datapoint::BoolDatapoint* emergencyStop, StingerForcedOutput* inner,
                               zel::events::IEventService* eventService)
    : m_pEmergencyStop(emergencyStop), m_pInner(inner), m_pEventService(eventService)
{
    zel::assert::assertNotNull(eventService, "StingerControl::pEventService", __FILE__, __LINE__);
    m_eventEntry.enter(m_pEventService, this);
    m_watch.add({m_pEmergencyStop});
}

StingerControl::~StingerControl() = default;

bool StingerControl::setOutput(int current)
{
    if (!m_emergency && m_auxSystemRunning) {
        return m_pInner->setOutput(current);
    }
    // A refused command also stops the inner output, and the false marks the stinger as not
    // moving.
    m_pInner->stop();
    return false;
}

void StingerControl::handle(const rb::motorcontrol::EvAuxilarySystemStarted&)
{
    m_auxSystemRunning = true;
}

void StingerControl::handle(const rb::motorcontrol::EvAuxilarySystemStopped&)
{
    m_auxSystemRunning = false;
    m_pInner->stop();
}

void StingerControl::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint != m_pEmergencyStop) {
        return;
    }
    m_emergency = m_pEmergencyStop->get();
    if (m_emergency) {
        // Stops at once instead of at the next setOutput; clearing the emergency stop sends no
        // output by itself.
        m_pInner->stop();
    }
}

} // namespace kalder::stinger

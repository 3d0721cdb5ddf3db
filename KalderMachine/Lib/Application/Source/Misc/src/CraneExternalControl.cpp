/*
 * Requests the auxiliary valve and switches a warning light on while the external control signal
 * is on, and takes both back when the signal goes off or the auxiliary system stops. The events
 * keep m_auxRunning, which decides whether a signal going on has an effect.
 */
#include "Misc/CraneExternalControl.h"

namespace kalder::misc {

CraneExternalControl::CraneExternalControl(zel::events::IEventService* eventService, IAuxValve* auxValve,
                                           kalder::warninglights::IKMWarningLights* warningLights,
                                           zel::datapoint::BoolDatapoint* externalControl)
    : m_pAuxValve(auxValve),
      m_pWarningLights(warningLights),
      m_pExternalControl(externalControl),
      m_pEventService(eventService)
{
    m_eventEntry.enter(m_pEventService, this);
    m_watch.add({m_pExternalControl});
}

CraneExternalControl::~CraneExternalControl() = default;

void CraneExternalControl::handle(const rb::motorcontrol::EvAuxilarySystemStarted&)
{
    m_auxRunning = true;
}

void CraneExternalControl::handle(const rb::motorcontrol::EvAuxilarySystemStopped&)
{
    m_auxRunning = false;
    // The signal may still be on here, so the valve and the light are given back without waiting
    // for it to change.
    m_pAuxValve->release(kAuxValveUser);
    m_pWarningLights->switchOff(kalder::warninglights::IKMWarningLights::kCraneSource);
}

void CraneExternalControl::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint != m_pExternalControl) {
        return;
    }
    if (!m_pExternalControl->get()) {
        m_pAuxValve->release(kAuxValveUser);
        m_pWarningLights->switchOff(kalder::warninglights::IKMWarningLights::kCraneSource);
    } else if (m_auxRunning) {
        // Reached only with the auxiliary system running; a signal that goes on while it is
        // stopped is ignored.
        m_pAuxValve->request(kAuxValveUser);
        m_pWarningLights->switchOn(kalder::warninglights::IKMWarningLights::kCraneSource);
    }
}

} // namespace kalder::misc

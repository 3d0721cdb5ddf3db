#include "Misc/DerrickTiltSupport.h"

#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder {
namespace misc {

DerrickTiltSupport::DerrickTiltSupport(IAuxValve* auxValve, zel::events::IEventService* eventService,
                                       zel::datapoint::BoolDatapoint* upOutput,
                                       zel::datapoint::BoolDatapoint* downOutput,
                                       zel::datapoint::BoolDatapoint* forcedOutputInput,
                                       zel::datapoint::BoolDatapoint* emergencyStopInput)
    : m_pAuxValve(auxValve),
      m_pEventService(eventService),
      m_pUpOutput(upOutput),
      m_pDownOutput(downOutput),
      m_pForcedOutputInput(forcedOutputInput),
      m_pEmergencyStopInput(emergencyStopInput)
{
    m_pEventService->addEventHandler(this);
    m_pEventService->subscribe(&m_subscription);
    m_pForcedOutputInput->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_pEmergencyStopInput->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

DerrickTiltSupport::~DerrickTiltSupport()
{
    m_pEventService->unsubscribe(&m_subscription);
    m_pEventService->removeEventHandler(this);
    m_pForcedOutputInput->unsubscribe(this);
    m_pEmergencyStopInput->unsubscribe(this);
}

void DerrickTiltSupport::key(zel::datapoint::BoolDatapoint* output, bool& on, bool otherOn, bool pressed)
{
    if (m_emergencyStop) {
        output->set(false);
        on = false;
        return;
    }
    if (m_forcedOutput) {
        return;
    }
    if (!m_auxStarted) {
        output->set(false);
        on = false;
        return;
    }
    if (otherOn) {
        // The other direction runs: this key is ignored.
        return;
    }
    output->set(pressed);
    on = pressed;
    if (pressed) {
        m_pAuxValve->request(kAuxValveUser);
    } else {
        m_pAuxValve->release(kAuxValveUser);
    }
}

void DerrickTiltSupport::handle(const km::EvDerrickTiltSupportDownButton& event)
{
    key(m_pDownOutput, m_downOn, m_upOn, event.isPressed());
}

void DerrickTiltSupport::handle(const km::EvDerrickTiltSupportUpButton& event)
{
    key(m_pUpOutput, m_upOn, m_downOn, event.isPressed());
}

void DerrickTiltSupport::handle(const rb::motorcontrol::EvAuxilarySystemStarted&)
{
    m_auxStarted = true;
}

void DerrickTiltSupport::handle(const rb::motorcontrol::EvAuxilarySystemStopped&)
{
    m_auxStarted = false;
    m_pUpOutput->set(false);
    m_pDownOutput->set(false);
    m_upOn = false;
    m_downOn = false;
    m_pAuxValve->release(kAuxValveUser);
}

void DerrickTiltSupport::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_pForcedOutputInput) {
        m_forcedOutput = m_pForcedOutputInput->get();
    } else if (&datapoint == m_pEmergencyStopInput) {
        m_emergencyStop = m_pEmergencyStopInput->get();
        if (m_emergencyStop) {
            m_pDownOutput->set(false);
            m_pUpOutput->set(false);
            m_downOn = false;
            m_upOn = false;
        }
    }
}

} // namespace misc
} // namespace kalder

#include "Misc/AirControl.h"

#include "Misc/KeyLedFacade.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder {
namespace misc {

AirControl::AirControl(zel::events::IEventService* eventService, zel::datapoint::BoolDatapoint* extAirValve,
                       zel::datapoint::BoolDatapoint* forcedOutput, zel::datapoint::BoolDatapoint* emergencyStop,
                       rb::gearbox::IKeyLed* keyLed)
    : m_pEventService(eventService),
      m_pExtAirValve(extAirValve),
      m_pForcedOutput(forcedOutput),
      m_pEmergencyStop(emergencyStop),
      m_pKeyLed(keyLed != nullptr ? keyLed : KeyLedFacade::instance()),
      m_handler(this)
{
    zel::assert::assertNotNull(m_pEventService, "AirControl::m_pEventService", __FILE__, __LINE__);
    m_pEventService->addEventHandler(&m_handler);
    m_pEventService->subscribe(&m_subscription);
    m_pForcedOutput->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_pEmergencyStop->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

AirControl::~AirControl()
{
    m_pEventService->unsubscribe(&m_subscription);
    m_pEventService->removeEventHandler(&m_handler);
    m_pForcedOutput->unsubscribe(this);
    m_pEmergencyStop->unsubscribe(this);
}

void AirControl::setAir(bool on)
{
    if (on) {
        m_pKeyLed->ledOn(kExtAirKeyLed);
    } else {
        m_pKeyLed->ledOff(kExtAirKeyLed);
    }
    m_pExtAirValve->set(on);
}

void AirControl::reset()
{
    m_airOn = false;
    m_pKeyLed->ledOff(kExtAirKeyLed);
    m_pExtAirValve->set(false);
}

void AirControl::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_pForcedOutput) {
        m_forcedOutput = m_pForcedOutput->get();
        if (!m_forcedOutput) {
            reset();
        }
    } else if (&datapoint == m_pEmergencyStop) {
        m_emergencyStop = m_pEmergencyStop->get();
        if (m_emergencyStop) {
            reset();
        }
    }
}

void AirControl::InternalEventHandler::handle(const EvExtAirButtonPressed&)
{
    AirControl& o = *m_pOwner;
    if (o.m_auxiliarySystemRunning && !o.m_emergencyStop && !o.m_forcedOutput) {
        o.m_airOn = !o.m_airOn;
        o.setAir(o.m_airOn);
    }
}

void AirControl::InternalEventHandler::handle(const rb::motorcontrol::EvAuxilarySystemStarted&)
{
    m_pOwner->m_auxiliarySystemRunning = true;
}

void AirControl::InternalEventHandler::handle(const rb::motorcontrol::EvAuxilarySystemStopped&)
{
    m_pOwner->m_auxiliarySystemRunning = false;
    m_pOwner->reset();
}

} // namespace misc
} // namespace kalder

/*
 * Switches the external air valve and its key LED together. The key object m_key is given the
 * forced-output and emergency-stop datapoints and calls back into setAir, the one place here that
 * writes either output.
 */
#include "Misc/AirControl.h"

#include "Misc/KeyLedFacade.h"
#include "ZelBasic/AssertionFailure.h"

namespace kalder::misc {

AirControl::AirControl(zel::events::IEventService* eventService, zel::datapoint::BoolDatapoint* extAirValve,
                       zel::datapoint::BoolDatapoint* forcedOutput, zel::datapoint::BoolDatapoint* emergencyStop,
                       rb::gearbox::IKeyLed* keyLed)
    : m_pEventService(eventService),
      m_pExtAirValve(extAirValve),
      m_pKeyLed(keyLed != nullptr ? keyLed : KeyLedFacade::instance()),
      m_key(forcedOutput, emergencyStop, [this](bool on) { setAir(on); })
{
    // Checked before enter, which hands this service to the key.
    zel::assert::assertNotNull(m_pEventService, "AirControl::m_pEventService", __FILE__, __LINE__);
    m_key.enter(m_pEventService);
}

AirControl::~AirControl() = default;

void AirControl::setAir(bool on)
{
    if (on) {
        m_pKeyLed->ledOn(kExtAirKeyLed);
    } else {
        m_pKeyLed->ledOff(kExtAirKeyLed);
    }
    m_pExtAirValve->set(on);
}

} // namespace kalder::misc

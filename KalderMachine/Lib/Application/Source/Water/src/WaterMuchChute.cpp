/*
 * Decides in each execute() whether the muck chute water should run and writes a changed decision
 * to the output, the load valve and a key LED. Datapoint callbacks keep member copies of the
 * inputs, so the decision reads members only. A key press flips m_manualOn, which the next
 * execute() picks up. Because only a change of the decision reaches setActive(), water switched
 * off by the emergency stop does not come back until the decision itself changes.
 */
#include "Water/WaterMuchChute.h"

#include "Misc/KeyLedFacade.h"

namespace kalder::water {

// Only keyLed may be null, and KeyLedFacade then takes its place. The datapoints are read in the
// initializer list, so they must exist and already hold their start values.
WaterMuchChute::WaterMuchChute(ILoadValve* loadValve, zel::events::IEventService* eventService,
                               zel::datapoint::BoolDatapoint* emergencyStop,
                               zel::datapoint::BoolDatapoint* forcedOutput,
                               zel::datapoint::BoolDatapoint* drillingActive, zel::datapoint::BoolDatapoint* output,
                               zel::datapoint::BoolDatapoint* autoMuckChute,
                               zel::datapoint::BoolDatapoint* chuteClosed,
                               zel::datapoint::BoolDatapoint* drillingUpwards, std::int32_t ledKey,
                               rb::gearbox::IKeyLed* keyLed)
    : m_pLoadValve(loadValve),
      m_pEventService(eventService),
      m_pEmergencyStop(emergencyStop),
      m_pForcedOutput(forcedOutput),
      m_pDrillingActive(drillingActive),
      m_pOutput(output),
      m_pAutoMuckChute(autoMuckChute),
      m_pChuteClosed(chuteClosed),
      m_pDrillingUpwards(drillingUpwards),
      m_ledKey(ledKey),
      m_pKeyLed(keyLed != nullptr ? keyLed : kalder::misc::KeyLedFacade::instance()),
      m_emergencyStop(emergencyStop->get()),
      m_forcedOutput(forcedOutput->get()),
      m_drillingActive(drillingActive->get()),
      m_autoMuckChute(autoMuckChute->get()),
      m_chuteClosed(chuteClosed->get()),
      m_drillingUpwards(drillingUpwards->get()),
      m_handler(this)
{
    // The stop acts in the callback, without waiting for the next execute(). The LED and
    // m_lastApplied stay as they are: with the wish still on, execute() sees no change after the
    // stop is released and the water stays off.
    m_watch.follow(*m_pEmergencyStop, [this] {
        m_emergencyStop = m_pEmergencyStop->get();
        if (m_emergencyStop) {
            m_pOutput->set(false);
            m_waterOn = false;
            m_pLoadValve->release(kLoadValveUser);
        }
    });
    m_watch.copy(*m_pForcedOutput, m_forcedOutput);
    m_watch.copy(*m_pDrillingActive, m_drillingActive);
    m_watch.copy(*m_pAutoMuckChute, m_autoMuckChute);
    m_watch.copy(*m_pChuteClosed, m_chuteClosed);
    m_watch.copy(*m_pDrillingUpwards, m_drillingUpwards);
    m_eventEntry.enter(m_pEventService, &m_handler);
}

WaterMuchChute::~WaterMuchChute() = default;

void WaterMuchChute::execute()
{
    // The manual wish needs none of the four automatic conditions: with the chute open and
    // m_manualOn true the result is still on.
    const bool on = (m_drillingActive && m_drillingUpwards && m_chuteClosed && m_autoMuckChute) || m_manualOn;
    m_wanted = on;
    if (on != m_lastApplied) {
        setActive(on);
        m_lastApplied = m_wanted;
    }
}

void WaterMuchChute::setActive(bool on)
{
    // Leaves the output, m_waterOn, the load valve and the LED untouched, while execute() still
    // records the decision as applied.
    if (m_emergencyStop || m_forcedOutput) {
        return;
    }
    m_pOutput->set(on);
    m_waterOn = on;
    if (on) {
        m_pLoadValve->request(kLoadValveUser);
        m_pKeyLed->ledOn(m_ledKey);
    } else {
        m_pLoadValve->release(kLoadValveUser);
        m_pKeyLed->ledOff(m_ledKey);
    }
}

void WaterMuchChute::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

void WaterMuchChute::InternalEventHandler::handle(const EvMuckChuteWaterPressed&)
{
    // Toggles on the press alone, so holding the key or letting it go changes nothing.
    m_pOwner->m_manualOn = !m_pOwner->m_manualOn;
}

void WaterMuchChute::InternalEventHandler::handle(const EvMuckChuteWaterReleased&) {}

} // namespace kalder::water

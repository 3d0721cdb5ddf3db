/*
 * Toggles the remote panel's activation datapoint on each press of its allocation button and sets
 * a key LED to match. A press counts only while the lever is centred. The outer class merely owns
 * the Impl and enters it with the event service; the work is done in the Impl's event handler.
 */
#include "Misc/RemotePanelActivator.h"

#include "ZelBasic/AssertionFailure.h"

RemotePanelActivator::Impl::Impl(zel::events::IEventService* eventService, ruDedu::ILeverStatus* leverStatus,
                                 zel::datapoint::BoolDatapoint* remoteActivated, rb::gearbox::IKeyLed* keyLed,
                                 long led)
    : pEventService(eventService),
      m_pLeverStatus(leverStatus),
      m_dpActiavateRemotePanel(remoteActivated),
      m_pKeyLed(keyLed),
      m_led(led)
{
    // These checks run while m_impl is being constructed, before the outer constructor uses
    // pEventService.
    zel::assert::assertNotNull(pEventService, "RemotePanelActivator::pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pLeverStatus, "RemotePanelActivator::m_pLeverStatus", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_dpActiavateRemotePanel, "RemotePanelActivator::m_dpActiavateRemotePanel", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pKeyLed, "RemotePanelActivator::m_pKeyLed", __FILE__, __LINE__);
}

RemotePanelActivator::RemotePanelActivator(zel::events::IEventService* eventService,
                                           ruDedu::ILeverStatus* leverStatus,
                                           zel::datapoint::BoolDatapoint* remoteActivated,
                                           rb::gearbox::IKeyLed* keyLed, long led)
    : m_impl(eventService, leverStatus, remoteActivated, keyLed, led)
{
    // The address of m_impl is registered, so the object has to stay in place while the entry
    // exists.
    m_eventEntry.enter(m_impl.pEventService, &m_impl);
}

void RemotePanelActivator::Impl::handle(const kalder::misc::EvRemotePanelAllocationButtonPressed&)
{
    // The LED follows this earlier value, not a second read: false before the press means the
    // datapoint becomes true and the LED goes on.
    const bool active = m_dpActiavateRemotePanel->get();
    if (!m_pLeverStatus->isCentered()) {
        return;
    }
    m_dpActiavateRemotePanel->set(!active);
    if (active) {
        m_pKeyLed->ledOff(m_led);
    } else {
        m_pKeyLed->ledOn(m_led);
    }
}

/*
 * Turns an emergency ramp-down event into a quick stop: the constructor enters the object with the
 * event service, and each event handled after that posts kQuickStopCommand to the broker.
 */
#include "KMQuorSystem/EmergencyRampDownStop.h"

#include "ZelBasic/AssertionFailure.h"

EmergencyRampDownStop::EmergencyRampDownStop(zel::events::IEventService* eventService,
                                             IDrillCommandBroker* drillCommandBroker)
    : m_pEventService(eventService), m_pDrillCommandBroker(drillCommandBroker)
{
    ZEL_ASSERT_NOT_NULL(m_pEventService);
    ZEL_ASSERT_NOT_NULL(m_pDrillCommandBroker);
    m_eventEntry.enter(m_pEventService, this);
}

void EmergencyRampDownStop::handle(const rb::drillfsm::EvStopDrillingWithEmergencyRampDown&)
{
    m_pDrillCommandBroker->postCommand(kQuickStopCommand);
}

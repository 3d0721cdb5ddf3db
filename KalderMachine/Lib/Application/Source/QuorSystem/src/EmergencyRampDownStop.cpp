#include "KMQuorSystem/EmergencyRampDownStop.h"

#include "ZelBasic/AssertionFailure.h"

EmergencyRampDownStop::EmergencyRampDownStop(zel::events::IEventService* eventService,
                                             IDrillCommandBroker* drillCommandBroker)
    : m_pEventService(eventService), m_pDrillCommandBroker(drillCommandBroker)
{
    ZEL_ASSERT_NOT_NULL(m_pEventService);
    ZEL_ASSERT_NOT_NULL(m_pDrillCommandBroker);
    m_pEventService->addEventHandler(this);
    m_pEventService->subscribe(&m_subscription);
}

EmergencyRampDownStop::~EmergencyRampDownStop()
{
    m_pEventService->unsubscribe(&m_subscription);
    m_pEventService->removeEventHandler(this);
}

void EmergencyRampDownStop::handle(const rb::drillfsm::EvStopDrillingWithEmergencyRampDown&)
{
    m_pDrillCommandBroker->postCommand(kQuickStopCommand);
}

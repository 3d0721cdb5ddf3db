#include "Operator/DrillInputManagerKM.h"

namespace rb {
namespace drillfsm {

KMDrillingModeFollower::KMDrillingModeFollower(zel::events::IEventService* eventService)
    : m_pEventService(eventService)
{
    m_pEventService->addEventHandler(this);
    m_pEventService->subscribe(&m_subscription);
}

KMDrillingModeFollower::~KMDrillingModeFollower()
{
    m_pEventService->unsubscribe(&m_subscription);
    m_pEventService->removeEventHandler(this);
}

} // namespace drillfsm
} // namespace rb

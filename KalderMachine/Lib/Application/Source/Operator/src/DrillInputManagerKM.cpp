#include "Operator/DrillInputManagerKM.h"

namespace rb::drillfsm {

KMDrillingModeFollower::KMDrillingModeFollower(zel::events::IEventService* eventService)
    : m_pEventService(eventService)
{
    m_eventEntry.enter(m_pEventService, this);
}

KMDrillingModeFollower::~KMDrillingModeFollower() = default;

} // namespace rb::drillfsm

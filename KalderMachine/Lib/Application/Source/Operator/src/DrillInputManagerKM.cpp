/*
 * Enters a drilling mode follower's m_mode into the event service when it is constructed.
 */
#include "Operator/DrillInputManagerKM.h"

namespace rb::drillfsm {

KMDrillingModeFollower::KMDrillingModeFollower(zel::events::IEventService* eventService)
{
    m_eventEntry.enter(eventService, &m_mode);
}

KMDrillingModeFollower::~KMDrillingModeFollower() = default;

} // namespace rb::drillfsm

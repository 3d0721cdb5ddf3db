/*
 * Enters m_mode with the event service and mirrors the auto-drilling datapoint in m_enabled, but
 * only on a machine that uses auto drilling. Otherwise nothing is entered or watched.
 */
#include "KMQuorSystem/KMAutoPermissionHandler.h"

#include "ZelBasic/AssertionFailure.h"

KMAutoPermissionHandler::KMAutoPermissionHandler(bool useAutoDrilling,
                                                 zel::datapoint::BoolDatapoint* autoDrillingEnabled,
                                                 zel::events::IEventService* eventService)
    : m_useAutoDrilling(useAutoDrilling), m_pAutoDrillingEnabled(autoDrillingEnabled), m_pEventService(eventService)
{
    zel::assert::assertNotNull(m_pEventService, "KMAutoPermissionHandler::m_pEventService",
                               "KalderMachine/Lib/Application/Source/QuorSystem/KMAutoPermissionHandler", 29);
    // The datapoint pointer is checked and dereferenced only in this branch, so it may be null
    // when useAutoDrilling is false. The event service is required in both cases.
    if (m_useAutoDrilling) {
        zel::assert::assertNotNull(m_pAutoDrillingEnabled, "KMAutoPermissionHandler::m_pAutoDrillingEnabled",
                                   __FILE__, __LINE__);
        m_eventEntry.enter(m_pEventService, &m_mode);
        m_watch.copy(*m_pAutoDrillingEnabled, m_enabled);
    }
}

KMAutoPermissionHandler::~KMAutoPermissionHandler() = default;

void KMAutoPermissionHandler::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

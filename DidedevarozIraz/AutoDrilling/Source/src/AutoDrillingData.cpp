/*
 * Links the event service to the automatic drilling machine. The internal handler is entered on
 * the service for outside events, and execute passes the two cycle events through the same
 * handler, EvExecute before EvExecute2.
 */
#include "AutoDrilling/AutoDrillingData.h"

#include "ZelBasic/AssertionFailure.h"

namespace rb::autoDrilling {

AutoDrillingData::AutoDrillingData(AutoDrillingFsmData* fsmData, zel::events::IEventService* eventService)
{
    zel::assert::assertNotNull(fsmData, "AutoDrillingData::m_pFsmData", __FILE__, __LINE__);
    zel::assert::assertNotNull(eventService, "AutoDrillingData::m_pEventService", __FILE__, __LINE__);
    m_pInternalEventHandler = std::make_unique<InternalEventHandler>(fsmData);
    m_eventEntry.enter(eventService, m_pInternalEventHandler.get());
}

void AutoDrillingData::execute()
{
    m_pInternalEventHandler->forwardToFsm(*EvExecute::prototype());
    m_pInternalEventHandler->forwardToFsm(*EvExecute2::prototype());
}

void AutoDrillingData::InternalEventHandler::forwardToFsm(const zel::events::Event& event)
{
    // The caller keeps its event, so the machine is given a copy.
    m_pFsmData->dispatch(event.clone());
}

// The sequence ends through the failure end rather than commanding on.
void AutoDrillingData::InternalEventHandler::outsideError()
{
    m_pFsmData->setExternalError(true);
    // The error is recorded first; EvQuit follows only when takeErrorQuit grants it.
    if (m_pFsmData->takeErrorQuit()) {
        m_pFsmData->dispatch(EvQuit::prototype());
    }
}

} // namespace rb::autoDrilling

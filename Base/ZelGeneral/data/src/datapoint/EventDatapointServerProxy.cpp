/*
 * Puts an event-based proxy in front of a datapoint server, after asserting that both the server
 * and the event service are given.
 */
#include "ZelGeneral/datapoint/EventDatapointServerProxy.h"

#include "ZelBasic/AssertionFailure.h"

namespace zel::datapoint {

std::unique_ptr<EventDatapointServerProxy<>> createEventDatapointServerProxy(
    IDatapointServer* pRealServer, zel::events::IEventService* pEventService)
{
    zel::assert::assertNotNull(pRealServer, "pRealServer", "EventDatapointServerProxy", 209);
    zel::assert::assertNotNull(pEventService, "pEventService", "EventDatapointServerProxy", 210);
    // The proxy belongs to the caller, while its creator is held by shared_ptr.
    return std::make_unique<EventDatapointServerProxy<>>(
        pRealServer, std::make_shared<detail::EventDatapointProxyCreator>(pEventService));
}

} // namespace zel::datapoint

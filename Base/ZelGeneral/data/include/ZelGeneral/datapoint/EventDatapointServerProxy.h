// zel::datapoint::EventDatapointServerProxy: the server proxy
// (DatapointServerProxy.h) whose datapoint proxies are event proxies of one
// event service (detail/EventDatapointProxy.h): code of an active context
// that gets a datapoint of another server through it reads and writes the
// real datapoint and is notified on the context's own thread. Every active
// context's datapoint server owns one, standing for the process-wide
// MultiDatapointServer.
//
//     std::unique_ptr<EventDatapointServerProxy<>> server =
//         createEventDatapointServerProxy(SingletonMultiDatapointServer::instance(), eventService);
//
// The factory throws zel::assert::AssertNotNullFailure for a null server
// ("pRealServer") or service ("pEventService") and makes nothing then.
#ifndef ZELGENERAL_DATAPOINT_EVENTDATAPOINTSERVERPROXY_H
#define ZELGENERAL_DATAPOINT_EVENTDATAPOINTSERVERPROXY_H

#include <memory>

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/DatapointServerProxy.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/detail/EventDatapointProxyCreator.h"

namespace zel::datapoint {

template <class D = zel::structure::NoDelete<IDatapointServer>>
class EventDatapointServerProxy : public DatapointServerProxy<detail::EventDatapointProxyCreator, D> {
public:
    EventDatapointServerProxy(IDatapointServer* subject, std::shared_ptr<detail::EventDatapointProxyCreator> creator)
        : DatapointServerProxy<detail::EventDatapointProxyCreator, D>(subject, std::move(creator))
    {
    }
    ~EventDatapointServerProxy() override = default;
};

std::unique_ptr<EventDatapointServerProxy<>> createEventDatapointServerProxy(
    IDatapointServer* pRealServer, zel::events::IEventService* pEventService);

} // namespace zel::datapoint

#endif

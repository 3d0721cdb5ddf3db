// zel::datapoint::detail::EventDatapointProxyCreator: the creator of the
// event datapoint server proxy (EventDatapointServerProxy.h): it makes, for
// a real datapoint, an event proxy bound to one event service
// (EventDatapointProxy.h), owned by the caller.
#ifndef ZELGENERAL_DATAPOINT_DETAIL_EVENTDATAPOINTPROXYCREATOR_H
#define ZELGENERAL_DATAPOINT_DETAIL_EVENTDATAPOINTPROXYCREATOR_H

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/detail/EventDatapointProxy.h"

namespace zel::datapoint::detail {

class EventDatapointProxyCreator {
public:
    // The service is not owned.
    explicit EventDatapointProxyCreator(zel::events::IEventService* service) : m_pEventService(service) {}

    // A scalar kind's proxy.
    template <class K>
    K* create(K& real)
    {
        return new EventDatapointProxy<K>(&real, m_pEventService);
    }
    // A vector kind's proxy, whose element proxies come from the server
    // proxy.
    template <class SP, class V>
    V* create(SP* serverProxy, V& real)
    {
        return new EventVectorDatapointProxy<SP, V>(&real, serverProxy, m_pEventService);
    }

private:
    zel::events::IEventService* m_pEventService;
};

} // namespace zel::datapoint::detail

#endif

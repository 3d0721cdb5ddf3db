// zel::events::EventServiceEntry<Events>: an event handler entered into an
// event service with a subscription to the listed events (a Boost.MPL
// sequence, as for MultiEventSubscription) by enter, and taken out again,
// subscription first, when the entry ends. An entry that was never entered
// ends without a call.
//
// The owner keeps it as a member after the handler (or, when the owner is
// the handler, after the members its handle functions use), so that the
// handler is out of the service before anything it needs goes.
#ifndef ZELGENERAL_ACTIVECXT_EVENTSERVICEENTRY_H
#define ZELGENERAL_ACTIVECXT_EVENTSERVICEENTRY_H

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/MultiEventSubscription.h"

namespace zel::events {

template <class Events>
class EventServiceEntry {
public:
    EventServiceEntry() = default;
    ~EventServiceEntry()
    {
        if (m_pService != nullptr) {
            m_pService->unsubscribe(&m_subscription);
            m_pService->removeEventHandler(m_pHandler);
        }
    }
    EventServiceEntry(const EventServiceEntry&) = delete;
    EventServiceEntry& operator=(const EventServiceEntry&) = delete;

    void enter(IEventService* service, IEventHandler* handler)
    {
        m_pService = service;
        m_pHandler = handler;
        m_pService->addEventHandler(m_pHandler);
        m_pService->subscribe(&m_subscription);
    }

private:
    IEventService* m_pService = nullptr;
    IEventHandler* m_pHandler = nullptr;
    MultiEventSubscription<Events> m_subscription;
};

} // namespace zel::events

#endif

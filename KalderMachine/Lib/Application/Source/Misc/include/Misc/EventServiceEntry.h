// kalder::misc::EventServiceEntry<Events>: a machine function's event
// handler entered into an event service with a subscription to the listed
// events (enter), and taken out again, subscription first, when the entry
// ends. The functions keep it as a member after their handler, so that the
// handler is out of the service before it goes.
#ifndef MISC_EVENTSERVICEENTRY_H
#define MISC_EVENTSERVICEENTRY_H

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/MultiEventSubscription.h"

namespace kalder {
namespace misc {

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

    void enter(zel::events::IEventService* service, zel::events::IEventHandler* handler)
    {
        m_pService = service;
        m_pHandler = handler;
        m_pService->addEventHandler(m_pHandler);
        m_pService->subscribe(&m_subscription);
    }

private:
    zel::events::IEventService* m_pService = nullptr;
    zel::events::IEventHandler* m_pHandler = nullptr;
    zel::events::MultiEventSubscription<Events> m_subscription;
};

} // namespace misc
} // namespace kalder

#endif

// kmtest::SubscribedHandler<Events>: an event handler over the listed
// events that is entered into an event service, with its subscription,
// for as long as it lives. The tests' recorders and counters derive from it
// and implement handle of every listed class:
//
//     class StopCounter : public kmtest::SubscribedHandler<boost::mpl::vector<EvStop>> {
//     public:
//         using SubscribedHandler::SubscribedHandler;
//         using EventHandler::handle;
//         void handle(const EvStop&) override { ++count; }
//         int count = 0;
//     };
//
// Made and destroyed on the thread of the event service's context (the
// rig's make), so no event reaches it half built.
#ifndef MISCTEST_SUBSCRIBEDHANDLER_H
#define MISCTEST_SUBSCRIBEDHANDLER_H

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/MultiEventSubscription.h"

namespace kmtest {

template <class Events>
class SubscribedHandler : public zel::events::EventHandler<Events> {
public:
    explicit SubscribedHandler(zel::events::IEventService* events) : m_events(events)
    {
        m_events->addEventHandler(this);
        m_events->subscribe(&m_subscription);
    }
    ~SubscribedHandler() override
    {
        m_events->unsubscribe(&m_subscription);
        m_events->removeEventHandler(this);
    }
    SubscribedHandler(const SubscribedHandler&) = delete;
    SubscribedHandler& operator=(const SubscribedHandler&) = delete;

private:
    zel::events::IEventService* m_events;
    zel::events::MultiEventSubscription<Events> m_subscription;
};

} // namespace kmtest

#endif

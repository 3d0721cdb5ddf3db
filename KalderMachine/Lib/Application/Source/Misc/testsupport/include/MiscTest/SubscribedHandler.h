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

#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kmtest {

template <class Events>
class SubscribedHandler : public zel::events::EventHandler<Events> {
public:
    explicit SubscribedHandler(zel::events::IEventService* events) { m_entry.enter(events, this); }

private:
    zel::events::EventServiceEntry<Events> m_entry;
};

} // namespace kmtest

#endif

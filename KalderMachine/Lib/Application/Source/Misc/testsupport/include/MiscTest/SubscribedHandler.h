// kmtest::SubscribedHandler<Events>: an event handler over the listed
// events that is entered into an event service, with its subscription,
// for as long as it lives. The tests' recorders derive from it and
// implement handle of every listed class:
//
//     class StopRecorder : public kmtest::SubscribedHandler<boost::mpl::vector<EvStop>> {
//     public:
//         using SubscribedHandler::SubscribedHandler;
//         using EventHandler::handle;
//         void handle(const EvStop& event) override { reasons.push_back(event.reason()); }
//         std::vector<int> reasons;
//     };
//
// kmtest::EventCounter<Event> counts the events of the one class:
//
//     auto* stops = rig.make<kmtest::EventCounter<EvStop>>(
//         [&rig] { return new kmtest::EventCounter<EvStop>(rig.events()); });
//     EXPECT_EQ(1, stops->count);
//
// Made and destroyed on the thread of the event service's context (the
// rig's make), so no event reaches it half built.
#ifndef MISCTEST_SUBSCRIBEDHANDLER_H
#define MISCTEST_SUBSCRIBEDHANDLER_H

#include <boost/mpl/vector.hpp>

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

template <class Event>
class EventCounter : public SubscribedHandler<boost::mpl::vector<Event>> {
public:
    using SubscribedHandler<boost::mpl::vector<Event>>::SubscribedHandler;
    using zel::events::EventHandler<boost::mpl::vector<Event>>::handle;
    void handle(const Event&) override { ++count; }

    int count = 0;
};

} // namespace kmtest

#endif

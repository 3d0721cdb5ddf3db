// zel::events::detail::RepublishThread: the half of the event registry's
// republisher that runs on the republish context. It is an event handler
// of that context's event service, and its three operations only post
// events to the service, so all its work runs on the context's thread in
// the order posted:
//   addFilter  the filter joins the list (the thread owns it)
//   push       a published event is offered to every filter, stamped with
//              the count of events pushed before it (0 for the first)
//   republish  every filter hands over what it kept; the subscription
//              receives the events it accepts (delivery rule,
//              IEventSubscriptionAccessor.h), once each, in stamp order,
//              wrapped with its Qos when its QoS wrapping is on; then a
//              RepublishDoneEvent goes to the reply dispatcher.
// An exception from a filter, the delivery rule or the target ends that
// replay without a RepublishDoneEvent.
#ifndef ZELGENERAL_EVENTNET_DETAIL_REPUBLISHTHREAD_H
#define ZELGENERAL_EVENTNET_DETAIL_REPUBLISHTHREAD_H

#include <cstdint>

#include <boost/intrusive_ptr.hpp>
#include <boost/mpl/vector.hpp>
#include <boost/ptr_container/ptr_vector.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/IRepublishFilter.h"
#include "ZelGeneral/event/detail/RepublishEvents.h"
#include "ZelGeneral/event/detail/TimeStampedEventQueue.h"

namespace zel::events {

class IEventService;

namespace detail {

class IRepublishThread {
public:
    // Ownership of the filter passes.
    virtual void addFilter(IRepublishFilter* filter) = 0;
    virtual void republish(const boost::shared_ptr<IEventSubscription>& subscription,
                           const boost::shared_ptr<IEventDispatcher>& target, IEventDispatcher* replyTo) = 0;
    virtual void push(const boost::intrusive_ptr<Event>& event) = 0;
    virtual ~IRepublishThread() = default;
};

using RepublishThreadEvents = boost::mpl::vector<AddRepublishFilterEvent, RepublishEvent, PushEventEvent>;

class RepublishThread : public IRepublishThread, public EventHandler<RepublishThreadEvents> {
public:
    // Adds itself as a handler to the service (not owned).
    explicit RepublishThread(IEventService* service);
    // Removes itself from the service, then deletes the filters.
    ~RepublishThread() override;
    RepublishThread(const RepublishThread&) = delete;
    RepublishThread& operator=(const RepublishThread&) = delete;

    void addFilter(IRepublishFilter* filter) override;
    void republish(const boost::shared_ptr<IEventSubscription>& subscription,
                   const boost::shared_ptr<IEventDispatcher>& target, IEventDispatcher* replyTo) override;
    void push(const boost::intrusive_ptr<Event>& event) override;

    using EventHandler::handle;
    // A null filter throws boost::bad_pointer; the list is unchanged.
    void handle(const AddRepublishFilterEvent& event) override;
    void handle(const RepublishEvent& event) override;
    void handle(const PushEventEvent& event) override;

private:
    IEventService* m_service;
    boost::ptr_vector<IRepublishFilter> m_filters;
    std::int64_t m_nextStamp;
    TimeStampedEventQueue m_queue;
};

} // namespace detail
} // namespace zel::events

#endif

// zel::events::IEventService: the event queue and handler registry of an
// active context. Any thread may dispatch to it; handlers always run on the
// context's own thread (getThread), which is also where handlers are added
// and removed: a call from another thread is queued as an event.
//
// Subscriptions and publications go to the service's event registry (the
// process-wide one, SystemEventRegistry::instance, unless getEventRegistry
// names another); a subscription names the service itself as the
// dispatcher that receives the matching events.
#ifndef ZELGENERAL_ACTIVECXT_IEVENTSERVICE_H
#define ZELGENERAL_ACTIVECXT_IEVENTSERVICE_H

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventPublisher.h"
#include "ZelGeneral/thread/IThread.h"

namespace zel::events {

class Event;
class IEventHandler;
class IEventRegistry;
class IEventSubscription;

class IEventService : public IEventDispatcher, public IEventPublisher {
public:
    ~IEventService() override = default;
    // Queues the event; from another thread also wakes the context.
    void dispatch(const boost::intrusive_ptr<Event>& event) override = 0;
    // Queues both, first before second; from another thread the context is
    // woken once for the two (by default: two dispatches).
    virtual void dispatchPair(const boost::intrusive_ptr<Event>& first, const boost::intrusive_ptr<Event>& second);
    virtual zel::thread::IThread* getThread() const = 0;
    // True on the thread that owns the service: the context's thread, or,
    // once the context has stopped for good, the thread that took the
    // service over. What the context's services do there, they do at once.
    virtual bool isOwnThread() const { return getThread()->isCurrentThread(); }
    // Returns once the event has been delivered. On the context's thread
    // outside a handler it delivers everything queued; inside a handler it
    // throws RtcException.
    virtual void dispatchAndWait(const boost::intrusive_ptr<Event>& event) = 0;
    // From another thread: returns at once, the handler takes part once the
    // context has handled the request. A null handler throws
    // AssertNotNullFailure ("h").
    virtual void addEventHandler(IEventHandler* h) = 0;
    // From another thread: returns once the context no longer knows the
    // handler.
    virtual void removeEventHandler(IEventHandler* h) noexcept = 0;

    // The registry's subscribe with this service as the receiver; takes
    // effect once the registry has handled it.
    virtual void subscribe(const boost::shared_ptr<IEventSubscription>& subscription);
    // The subscription is not owned: its owner keeps it until unsubscribed.
    virtual void subscribe(IEventSubscription* subscription);
    // Returns once the registry has handled the cancellation.
    virtual void unsubscribe(const boost::shared_ptr<IEventSubscription>& subscription) noexcept;
    virtual void unsubscribe(IEventSubscription* subscription) noexcept;
    // To the registry's local dispatcher.
    void publish(const boost::intrusive_ptr<Event>& event) override;
    virtual IEventRegistry* getEventRegistry() const;
};

} // namespace zel::events

#endif

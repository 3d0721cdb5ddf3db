/*
 * Routes subscribing, unsubscribing and publishing through the registry from getEventRegistry,
 * passing this service along when it subscribes. Only dispatchPair uses the service's own
 * dispatch.
 */
#include "ZelGeneral/activecxt/IEventService.h"

#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/SystemEventRegistry.h"

namespace zel::events {

// Two separate dispatches: nothing here keeps another thread's event from coming between them, and
// if the first throws, the second event is not dispatched.
void IEventService::dispatchPair(const boost::intrusive_ptr<Event>& first, const boost::intrusive_ptr<Event>& second)
{
    dispatch(first);
    dispatch(second);
}

void IEventService::subscribe(const boost::shared_ptr<IEventSubscription>& subscription)
{
    getEventRegistry()->subscribe(subscription, this);
}

void IEventService::subscribe(IEventSubscription* subscription)
{
    getEventRegistry()->subscribe(subscription, this);
}

void IEventService::unsubscribe(const boost::shared_ptr<IEventSubscription>& subscription) noexcept
{
    getEventRegistry()->unsubscribe(subscription);
}

void IEventService::unsubscribe(IEventSubscription* subscription) noexcept
{
    getEventRegistry()->unsubscribe(subscription);
}

// Goes to the registry's local dispatcher, not to this service's dispatch.
void IEventService::publish(const boost::intrusive_ptr<Event>& event)
{
    getEventRegistry()->getLocalDispatcher()->dispatch(event);
}

IEventRegistry* IEventService::getEventRegistry() const
{
    return SystemEventRegistry::instance();
}

} // namespace zel::events

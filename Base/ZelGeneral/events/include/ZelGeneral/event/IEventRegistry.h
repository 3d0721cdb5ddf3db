// zel::events::IEventRegistry: the publish/subscribe hub of a node.
// Receivers subscribe with a subscription and the dispatcher that receives
// the matching events; publishers dispatch events to the registry's local
// dispatcher. The registry delivers each published event to every matching
// subscription of its node and, unless the event is in the domain "Local",
// to the matching subscriptions of other nodes. It also tells where the
// dispatcher of a process or of a node is.
//
//     IEventRegistry* registry = SystemEventRegistry::instance();
//     registry->subscribe(subscription, eventService);
//     registry->getLocalDispatcher()->dispatch(event);   // publish
//
// Every operation may be called from any thread. Subscribing and publishing
// return at once (they take effect on the registry's own thread); a
// cancellation returns once the registry has handled it.
#ifndef ZELGENERAL_EVENT_IEVENTREGISTRY_H
#define ZELGENERAL_EVENT_IEVENTREGISTRY_H

#include <cstdint>

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/quornet/service/Address.h"

class ProcessIdent;

namespace zel::events {

class IEventDispatcher;
class IEventSubscription;
class IRepublishFilter;

class IEventRegistry {
public:
    virtual void subscribe(const boost::shared_ptr<IEventSubscription>& subscription,
                           IEventDispatcher* receiver) = 0;
    // The subscription is not owned: its owner keeps it until it has been
    // unsubscribed.
    virtual void subscribe(IEventSubscription* subscription, IEventDispatcher* receiver) = 0;
    virtual void unsubscribe(const boost::shared_ptr<IEventSubscription>& subscription) noexcept = 0;
    virtual void unsubscribe(IEventSubscription* subscription) noexcept = 0;
    // The dispatcher of a process of this or another node; null when the
    // other node did not answer in time.
    virtual IEventDispatcher* getProcessDispatcher(const ProcessIdent& process) = 0;
    // The default dispatcher (the event registry) of a node.
    virtual IEventDispatcher* getNodeDispatcher(const zel::quornet::service::AddressPtr& node) = 0;
    virtual IEventDispatcher* getNodeDispatcher(std::int32_t moduleId) = 0;
    // The dispatcher to which events are published.
    virtual IEventDispatcher* getLocalDispatcher() = 0;
    // Ownership of the filter passes to the registry.
    virtual void addRepublishFilter(IRepublishFilter* filter) = 0;
    virtual ~IEventRegistry() = default;
};

} // namespace zel::events

#endif

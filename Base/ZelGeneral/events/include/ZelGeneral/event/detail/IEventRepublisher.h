// zel::events::detail::IEventRepublisher: replays kept events to the
// subscriptions that the event registry accepts (EventRepublisher.h).
#ifndef ZELGENERAL_EVENT_DETAIL_IEVENTREPUBLISHER_H
#define ZELGENERAL_EVENT_DETAIL_IEVENTREPUBLISHER_H

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

namespace zel::events {

class Event;
class IEventDispatcher;
class IEventSubscription;
class IRepublishFilter;

namespace detail {

class IEventRepublisher {
public:
    // From any thread; ownership of the filter passes.
    virtual void addFilter(IRepublishFilter* filter) = 0;
    // The rest on the registry's thread.
    virtual void republish(const boost::shared_ptr<IEventSubscription>& subscription,
                           const boost::shared_ptr<IEventDispatcher>& target) = 0;
    // Whether events for the subscription are being held back while its
    // replay runs; the registry does not deliver to it meanwhile.
    virtual bool isRepublishing(IEventSubscription* subscription) = 0;
    // Every event the registry has delivered.
    virtual void publish(const boost::intrusive_ptr<Event>& event) = 0;
    virtual ~IEventRepublisher() = default;
};

} // namespace detail
} // namespace zel::events

#endif

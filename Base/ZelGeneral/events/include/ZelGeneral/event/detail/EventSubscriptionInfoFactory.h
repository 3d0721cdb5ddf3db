// The factory of the subscription records that the event registry makes
// for its subscribe and unsubscribe: a record of this node (its NetGuid),
// the subscription and the dispatcher. createEventSubscriptionInfo uses
// the process-wide factory, made on first use under the singleton mutex.
// The record's own checks apply (EventSubscriptionInfo.h).
#ifndef ZELGENERAL_EVENT_DETAIL_EVENTSUBSCRIPTIONINFOFACTORY_H
#define ZELGENERAL_EVENT_DETAIL_EVENTSUBSCRIPTIONINFOFACTORY_H

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/detail/EventSubscriptionInfo.h"

namespace zel::events::detail {

class IEventSubscriptionInfoFactory {
public:
    virtual boost::shared_ptr<EventSubscriptionInfo> create(
        const boost::shared_ptr<IEventSubscription>& subscription,
        const boost::shared_ptr<IEventDispatcher>& dispatcher) = 0;
    virtual ~IEventSubscriptionInfoFactory() = default;
};

class EventSubscriptionInfoFactory : public IEventSubscriptionInfoFactory {
public:
    EventSubscriptionInfoFactory() = default;
    EventSubscriptionInfoFactory(const EventSubscriptionInfoFactory&) = delete;
    EventSubscriptionInfoFactory& operator=(const EventSubscriptionInfoFactory&) = delete;

    // A record of the local node's NetGuid.
    boost::shared_ptr<EventSubscriptionInfo> create(const boost::shared_ptr<IEventSubscription>& subscription,
                                                    const boost::shared_ptr<IEventDispatcher>& dispatcher) override;
};

boost::shared_ptr<EventSubscriptionInfo> createEventSubscriptionInfo(
    const boost::shared_ptr<IEventSubscription>& subscription, const boost::shared_ptr<IEventDispatcher>& dispatcher);

} // namespace zel::events::detail

#endif

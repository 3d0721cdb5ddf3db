/*
 * Answers the filter, domain and Qos queries with shared defaults, so such a subscription belongs
 * to the null domain and filters through nullFilter.
 */
#include "ZelGeneral/event/AbstractEventSubscription.h"

#include "ZelGeneral/event/NullEventSubscriptionFilter.h"

namespace zel::events {

const boost::shared_ptr<IEventSubscriptionFilter>& AbstractEventSubscription::getFilter() const
{
    return nullFilter();
}

const boost::intrusive_ptr<Domain>& AbstractEventSubscription::getDomain() const
{
    return nullDomain();
}

const Qos& AbstractEventSubscription::getQos() const
{
    return defaultQos();
}

} // namespace zel::events

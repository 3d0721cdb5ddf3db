#include "ZelGeneral/event/detail/IEventSubscriptionAccessor.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/SystemDomainProvider.h"

namespace zel::events::detail {

namespace {

const char* const kIEventSubscriptionAccessorSource = "IEventSubscriptionAccessor";

IEventSubscription& checkedSubscription(const boost::shared_ptr<IEventSubscription>& subscription, const char* name)
{
    zel::assert::assertNotNull(subscription.get(), name, kIEventSubscriptionAccessorSource, __LINE__);
    return *subscription;
}

} // namespace

const boost::intrusive_ptr<Domain>& getDomain(const boost::shared_ptr<IEventSubscription>& pSub)
{
    return checkedSubscription(pSub, "pSub").getDomain();
}

const boost::shared_ptr<IEventSubscriptionFilter>& getFilter(const boost::shared_ptr<IEventSubscription>& pSub)
{
    return checkedSubscription(pSub, "pSub").getFilter();
}

const Qos& getQos(const boost::shared_ptr<IEventSubscription>& pSub)
{
    return checkedSubscription(pSub, "pSub").getQos();
}

bool isQosEnabled(const boost::shared_ptr<IEventSubscription>& pSub)
{
    return checkedSubscription(pSub, "pSub").isQosEnabled();
}

void setQosEnabled(const boost::shared_ptr<IEventSubscription>& spSub, bool enabled)
{
    checkedSubscription(spSub, "spSub").setQosEnabled(enabled);
}

const boost::intrusive_ptr<Domain>& getDomain(const IEventSubscription* pSub)
{
    return pSub->getDomain();
}

const boost::shared_ptr<IEventSubscriptionFilter>& getFilter(const IEventSubscription* pSub)
{
    return pSub->getFilter();
}

const Qos& getQos(const IEventSubscription* pSub)
{
    return pSub->getQos();
}

bool domainsMatch(const Domain& eventDomain, const Domain& subscriptionDomain)
{
    return eventDomain == *nullDomain() &&
           (subscriptionDomain == *localDomain() || subscriptionDomain == *machineDomain());
}

bool subscriptionDomainMatches(IEventSubscription& subscription, const Event& event)
{
    const boost::intrusive_ptr<Domain>& subscriptionDomain = getDomain(&subscription);
    const boost::intrusive_ptr<Domain>& eventDomain = event.getDomain();
    if (!subscriptionDomain || !eventDomain) {
        return false;
    }
    return *eventDomain == *subscriptionDomain || domainsMatch(*eventDomain, *subscriptionDomain) ||
           (*eventDomain == *localDomain() && *subscriptionDomain == *nullDomain());
}

bool filterAccepts(IEventSubscription& subscription, const boost::intrusive_ptr<Event>& event)
{
    const boost::shared_ptr<IEventSubscriptionFilter>& filter = getFilter(&subscription);
    return filter && filter->accepts(event);
}

bool subscriptionAccepts(IEventSubscription& subscription, const boost::intrusive_ptr<Event>& event)
{
    return subscriptionDomainMatches(subscription, *event) && subscription.matches(*event) &&
           filterAccepts(subscription, event);
}

} // namespace zel::events::detail

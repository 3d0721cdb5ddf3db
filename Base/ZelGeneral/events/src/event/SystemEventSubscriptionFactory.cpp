#include "ZelGeneral/event/SystemEventSubscriptionFactory.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/event/detail/DomainEventSubscription.h"

namespace zel::events {

SystemEventSubscriptionFactory* SystemEventSubscriptionFactory::instance()
{
    return Singleton<SystemEventSubscriptionFactory>::getInstance();
}

boost::shared_ptr<IEventSubscription>
SystemEventSubscriptionFactory::create(const boost::shared_ptr<IEventSubscription>& spEventSubscription,
                                       const boost::intrusive_ptr<Domain>& spDomain,
                                       const boost::shared_ptr<IEventSubscriptionFilter>& spEventSubscriptionFilter,
                                       Qos qos)
{
    zel::assert::assertNotNull(spEventSubscription.get(), "spEventSubscription", __FILE__, __LINE__);
    zel::assert::assertNotNull(spDomain.get(), "spDomain", __FILE__, __LINE__);
    zel::assert::assertNotNull(spEventSubscriptionFilter.get(), "spEventSubscriptionFilter", __FILE__, __LINE__);
    return boost::make_shared<detail::DomainEventSubscription>(spEventSubscription, spDomain,
                                                               spEventSubscriptionFilter, qos);
}

} // namespace zel::events

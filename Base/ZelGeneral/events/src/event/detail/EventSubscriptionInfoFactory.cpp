#include "ZelGeneral/event/detail/EventSubscriptionInfoFactory.h"

#include <boost/make_shared.hpp>

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"

namespace zel::events::detail {

boost::shared_ptr<EventSubscriptionInfo> EventSubscriptionInfoFactory::create(
    const boost::shared_ptr<IEventSubscription>& subscription, const boost::shared_ptr<IEventDispatcher>& dispatcher)
{
    return boost::make_shared<EventSubscriptionInfo>(zel::quornet::service::getLocalNodeGuid(), subscription,
                                                     dispatcher);
}

boost::shared_ptr<EventSubscriptionInfo> createEventSubscriptionInfo(
    const boost::shared_ptr<IEventSubscription>& subscription, const boost::shared_ptr<IEventDispatcher>& dispatcher)
{
    return Singleton<EventSubscriptionInfoFactory>::getInstance()->create(subscription, dispatcher);
}

} // namespace zel::events::detail

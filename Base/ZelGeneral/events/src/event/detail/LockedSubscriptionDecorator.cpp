#include "ZelGeneral/event/detail/LockedSubscriptionDecorator.h"

#include "ZelBasic/LockingPolicy.h"
#include "ZelGeneral/event/detail/IEventSubscriptionAccessor.h"

namespace zel::events::detail {

LockedSubscriptionDecorator::LockedSubscriptionDecorator(const boost::shared_ptr<IEventSubscription>& decorated)
    : m_decorated(decorated), m_lock("LockedSubscriptionDecorator")
{
}

LockedSubscriptionDecorator::~LockedSubscriptionDecorator() = default;

bool LockedSubscriptionDecorator::matches(const Event& event)
{
    PolicyLock lock(m_lock);
    return m_decorated->matches(event);
}

const boost::shared_ptr<IEventSubscriptionFilter>& LockedSubscriptionDecorator::getFilter() const
{
    return detail::getFilter(m_decorated);
}

const boost::intrusive_ptr<Domain>& LockedSubscriptionDecorator::getDomain() const
{
    return detail::getDomain(m_decorated);
}

const Qos& LockedSubscriptionDecorator::getQos() const
{
    return detail::getQos(m_decorated);
}

bool LockedSubscriptionDecorator::isQosEnabled() const
{
    return detail::isQosEnabled(m_decorated);
}

} // namespace zel::events::detail

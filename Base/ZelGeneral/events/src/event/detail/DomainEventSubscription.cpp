#include "ZelGeneral/event/detail/DomainEventSubscription.h"

#include <boost/archive/archive_exception.hpp>

#include "ZelBasic/AssertionFailure.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::detail::DomainEventSubscription)

namespace zel::events::detail {

DomainEventSubscription::DomainEventSubscription()
    : m_spEventSubscription(), m_domain(nullDomain()), m_spEventSubscriptionFilter(), m_qos(defaultQos())
{
}

DomainEventSubscription::DomainEventSubscription(
    const boost::shared_ptr<IEventSubscription>& spEventSubscription, const boost::intrusive_ptr<Domain>& domain,
    const boost::shared_ptr<IEventSubscriptionFilter>& spEventSubscriptionFilter, const Qos& qos)
    : m_spEventSubscription(spEventSubscription),
      m_domain(domain),
      m_spEventSubscriptionFilter(spEventSubscriptionFilter),
      m_qos(qos)
{
    zel::assert::assertNotNull(m_spEventSubscription.get(), "spEventSubscription", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_spEventSubscriptionFilter.get(), "spEventSubscriptionFilter", __FILE__, __LINE__);
}

bool DomainEventSubscription::matches(const Event& event)
{
    return m_spEventSubscription->matches(event);
}

void DomainEventSubscription::checkLoaded() const
{
    const char* missing = nullptr;
    if (!m_spEventSubscription) {
        missing = "domain subscription without a subscription";
    } else if (!m_domain) {
        missing = "domain subscription without a domain";
    } else if (!m_spEventSubscriptionFilter) {
        missing = "domain subscription without a filter";
    }
    if (missing != nullptr) {
        throw boost::archive::archive_exception(boost::archive::archive_exception::other_exception, missing);
    }
}

} // namespace zel::events::detail

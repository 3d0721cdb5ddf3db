#include "ZelGeneral/event/detail/SubscriptionInfoEvent.h"

#include <boost/archive/archive_exception.hpp>

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::detail::SubscriptionInfoEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::detail::SubscriptionEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::detail::CancelSubscriptionEvent)

namespace zel::events::detail {

SubscriptionInfoEvent::~SubscriptionInfoEvent() = default;

void SubscriptionInfoEvent::checkLoaded() const
{
    if (!m_info) {
        throw boost::archive::archive_exception(boost::archive::archive_exception::other_exception,
                                                "subscription event without a subscription record");
    }
}
SubscriptionEvent::~SubscriptionEvent() = default;
CancelSubscriptionEvent::~CancelSubscriptionEvent() = default;

} // namespace zel::events::detail

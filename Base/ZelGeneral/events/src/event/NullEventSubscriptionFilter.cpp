#include "ZelGeneral/event/NullEventSubscriptionFilter.h"

#include <boost/make_shared.hpp>

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::NullEventSubscriptionFilter)

namespace zel::events {

bool NullEventSubscriptionFilter::accepts(const boost::intrusive_ptr<Event>& /*event*/) const
{
    return true;
}

const boost::shared_ptr<IEventSubscriptionFilter>& nullFilter()
{
    static const boost::shared_ptr<IEventSubscriptionFilter> filter =
        boost::make_shared<NullEventSubscriptionFilter>();
    return filter;
}

namespace {
// The shared filter exists before main.
[[maybe_unused]] const bool kNullFilterBuilt = static_cast<bool>(nullFilter());
} // namespace

} // namespace zel::events

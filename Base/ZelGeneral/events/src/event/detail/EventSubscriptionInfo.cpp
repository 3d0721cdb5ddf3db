#include "ZelGeneral/event/detail/EventSubscriptionInfo.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "ZelBasic/AssertionFailure.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::detail::EventSubscriptionInfo)

namespace zel::events::detail {

EventSubscriptionInfo::EventSubscriptionInfo(const boost::uuids::uuid& nodeGuid,
                                             const boost::shared_ptr<IEventSubscription>& spEventSubscription,
                                             const boost::shared_ptr<IEventDispatcher>& spEventDispatcher)
    : m_nodeGuid(nodeGuid),
      m_spEventSubscription(spEventSubscription),
      m_dispatcher(spEventDispatcher, nodeGuid),
      m_key(UniqueEventDispatcher::addressHash(spEventSubscription.get(), UniqueEventDispatcher::guidSeed(nodeGuid)))
{
    if (nodeGuid.is_nil()) {
        throw zel::assert::AssertNotEqualFailure<boost::uuids::uuid>("EventSubscriptionInfo", __LINE__, "nodeGuid",
                                                                    nodeGuid, boost::uuids::uuid());
    }
    zel::assert::assertNotNull(spEventSubscription.get(), "spEventSubscription", "EventSubscriptionInfo", __LINE__);
}

EventSubscriptionInfo::EventSubscriptionInfo() : m_nodeGuid(), m_spEventSubscription(), m_dispatcher(), m_key(0) {}

void EventSubscriptionInfo::checkLoaded() const
{
    const char* missing = nullptr;
    if (m_nodeGuid.is_nil()) {
        missing = "subscription record without a node id";
    } else if (!m_spEventSubscription) {
        missing = "subscription record without a subscription";
    } else if (!m_dispatcher.m_dispatcher) {
        missing = "subscription record without a dispatcher";
    }
    if (missing != nullptr) {
        throw boost::archive::archive_exception(boost::archive::archive_exception::other_exception, missing);
    }
}

} // namespace zel::events::detail

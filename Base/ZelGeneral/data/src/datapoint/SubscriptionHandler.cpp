/*
 * Keeps the subscribers of a datapoint and calls them when it changes. The list holds each
 * subscriber once, in the order of subscription, and does not own them. The public methods take
 * m_lock before they touch it.
 */
#include "ZelGeneral/datapoint/detail/SubscriptionHandler.h"

#include <algorithm>

#include <boost/container/small_vector.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/LockingPolicy.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"

namespace zel::datapoint::detail {

SubscriptionHandler::SubscriptionHandler() : m_subscribers(), m_lock("SubscriptionHandler") {}

SubscriptionHandler::~SubscriptionHandler() = default;

void SubscriptionHandler::subscribe(IDatapointSubscriber* subscriber)
{
    zel::assert::assertNotNull(subscriber, "subscriber", __FILE__, __LINE__);
    PolicyLock lock(m_lock);
    if (!isListed(subscriber)) {
        m_subscribers.push_back(subscriber);
    }
}

// A subscriber that is not listed is ignored, so unsubscribing twice does no harm.
void SubscriptionHandler::unsubscribe(IDatapointSubscriber* subscriber)
{
    PolicyLock lock(m_lock);
    const auto found = std::find(m_subscribers.begin(), m_subscribers.end(), subscriber);
    if (found != m_subscribers.end()) {
        m_subscribers.erase(found);
    }
}

void SubscriptionHandler::notify(Datapoint* pDatapoint)
{
    zel::assert::assertNotNull(pDatapoint, "pDatapoint", __FILE__, __LINE__);
    // The lock stays held during the callbacks. One that subscribes or unsubscribes takes it again
    // on the same thread, so m_lock must allow that.
    PolicyLock lock(m_lock);
    // A callback may change the list: walk a copy and skip who has left.
    const boost::container::small_vector<IDatapointSubscriber*, 8> walk(m_subscribers.begin(), m_subscribers.end());
    for (IDatapointSubscriber* subscriber : walk) {
        // With A, B and C listed, if A removes B and adds D, then A and C are called now and D at
        // the next change.
        if (isListed(subscriber)) {
            subscriber->onDatapointChanged(*pDatapoint);
        }
    }
}

std::int32_t SubscriptionHandler::getSubscriberCount() const
{
    PolicyLock lock(m_lock);
    return static_cast<std::int32_t>(m_subscribers.size());
}

// Takes no lock itself; the caller must hold m_lock.
bool SubscriptionHandler::isListed(IDatapointSubscriber* subscriber) const
{
    return std::find(m_subscribers.begin(), m_subscribers.end(), subscriber) != m_subscribers.end();
}

} // namespace zel::datapoint::detail

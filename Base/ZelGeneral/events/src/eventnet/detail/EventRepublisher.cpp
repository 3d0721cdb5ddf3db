/*
 * Replays earlier events to a subscription and holds back newer ones until the replay is done.
 * While the republish thread works, publish collects the accepted events in a queue kept for that
 * replay. When RepublishDoneEvent arrives, the queue is flushed to the target and the entry
 * removed, so replayed events are dispatched before the queued ones. The tables and the queue pool
 * have no lock, so calls must not overlap with each other or with the handler.
 */
#include "ZelGeneral/eventnet/detail/EventRepublisher.h"

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/detail/IEventSubscriptionAccessor.h"
#include "ZelGeneral/event/detail/LockedSubscriptionDecorator.h"
#include "ZelGeneral/eventnet/detail/RepublishThread.h"

namespace zel::events::detail {

namespace {

// Given to the queue pool, from which each running replay holds one queue.
constexpr std::uint32_t kMaxPendingSubscriptions = 1000;

} // namespace

EventRepublisher::PendingSubscriptions::PendingSubscriptions()
    : queuesBySubscription(),
      decoratorsBySubscription(),
      queuePool(kMaxPendingSubscriptions, 0, zel::memory::StandardHeap<PriorityEventQueue>(),
                ResetPriorityQueuePolicy(), zel::thread::NoLock())
{
}

EventRepublisher::EventRepublisher(IEventService* registryService, IEventService* republishService)
    : m_registryService(registryService),
      m_pending(),
      m_thread(new RepublishThread(republishService))
{
    m_registryService->addEventHandler(this);
}

EventRepublisher::~EventRepublisher()
{
    m_registryService->removeEventHandler(this);
}

void EventRepublisher::addFilter(IRepublishFilter* filter)
{
    m_thread->addFilter(filter);
}

void EventRepublisher::republish(const boost::shared_ptr<IEventSubscription>& subscription,
                                 const boost::shared_ptr<IEventDispatcher>& target)
{
    // A new decorator for each call gives each replay its own key. If one subscription is
    // republished twice in a row, there are two queues, and decoratorsBySubscription points to the
    // second decorator.
    const boost::shared_ptr<IEventSubscription> decorator(new LockedSubscriptionDecorator(subscription));
    PriorityEventQueue* queue = m_pending.queuePool.checkOut();
    m_pending.queuesBySubscription[decorator] = std::make_pair(subscription.get(), queue);
    m_pending.decoratorsBySubscription[subscription.get()] = decorator;
    m_thread->republish(decorator, target, m_registryService);
}

bool EventRepublisher::isRepublishing(IEventSubscription* subscription)
{
    if (m_pending.decoratorsBySubscription.empty()) {
        return false;
    }
    return m_pending.decoratorsBySubscription.count(subscription) != 0;
}

// The event goes to the republish thread even when no replay is running, so that the filters can
// record it for later ones.
void EventRepublisher::publish(const boost::intrusive_ptr<Event>& event)
{
    m_thread->push(event);
    for (auto& entry : m_pending.queuesBySubscription) {
        if (subscriptionAccepts(*entry.first, event)) {
            entry.second.second->push(event);
        }
    }
}

// The order matters: remove gives the queue back to the pool, so it has to be emptied first.
void EventRepublisher::handle(const RepublishDoneEvent& event)
{
    flush(event.getSubscription(), event.getTarget());
    remove(event.getSubscription());
}

void EventRepublisher::flush(const boost::shared_ptr<IEventSubscription>& decorator,
                             const boost::shared_ptr<IEventDispatcher>& target)
{
    const auto found = m_pending.queuesBySubscription.find(decorator);
    if (found == m_pending.queuesBySubscription.end()) {
        return;
    }
    // This is a priority queue, so events leave in its order, which need not be the order of
    // publishing.
    PriorityEventQueue& queue = *found->second.second;
    while (!queue.empty()) {
        target->dispatch(queue.top().getEvent());
        queue.pop();
    }
}

void EventRepublisher::remove(const boost::shared_ptr<IEventSubscription>& decorator)
{
    const auto found = m_pending.queuesBySubscription.find(decorator);
    if (found == m_pending.queuesBySubscription.end()) {
        return;
    }
    // Copied out first, because the entry that holds it is erased at the end. The queue is
    // likewise returned to the pool before its entry goes.
    IEventSubscription* const subscription = found->second.first;
    m_pending.queuePool.checkIn(found->second.second);
    // A later republish of the same subscription object has replaced the
    // entry: it stays republishing until its own replay is done.
    const auto decorated = m_pending.decoratorsBySubscription.find(subscription);
    if (decorated != m_pending.decoratorsBySubscription.end() && decorated->second == decorator) {
        m_pending.decoratorsBySubscription.erase(decorated);
    }
    m_pending.queuesBySubscription.erase(found);
}

} // namespace zel::events::detail

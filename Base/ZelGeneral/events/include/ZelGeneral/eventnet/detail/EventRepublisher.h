// zel::events::detail::EventRepublisher: lets a subscriber that joins late
// see what was announced before it subscribed. Every event the registry
// delivers is also pushed to the republish thread (RepublishThread.h),
// whose filters keep the events worth replaying. republish of a new
// subscription asks the thread to replay them to it; until the thread
// reports the replay done, the subscription counts as republishing: the
// registry does not deliver to it, and the events published meanwhile that
// it accepts are held in a queue of its own (by priority, then arrival).
// When the done report is handled on the registry's thread, the held
// events go to the target and the subscription is an ordinary one again:
// the subscriber sees the replayed events first and the live ones after
// them, none twice.
//
// Built on two active contexts: the registry's (publish, republish and the
// done reports run there) and the republish context (the thread). At most
// 1000 subscriptions can be republishing at once; a further republish
// throws AssertLessFailure<unsigned> ("size()") and stores nothing.
// Destroying the republisher drops the held events undelivered.
#ifndef ZELGENERAL_EVENTNET_DETAIL_EVENTREPUBLISHER_H
#define ZELGENERAL_EVENTNET_DETAIL_EVENTREPUBLISHER_H

#include <map>
#include <memory>
#include <utility>

#include "ZelGeneral/event/PriorityEventQueue.h"
#include "ZelGeneral/event/SingleEventHandler.h"
#include "ZelGeneral/event/detail/IEventRepublisher.h"
#include "ZelGeneral/event/detail/RepublishEvents.h"
#include "ZelGeneral/memory/detail/ObjectPool.h"
#include "ZelGeneral/util/NoLock.h"

namespace zel::events {

class IEventService;

namespace detail {

class IRepublishThread;

// Empties a queue that comes back to the pool, dropping its events.
class ResetPriorityQueuePolicy {
public:
    void reset(PriorityEventQueue& queue)
    {
        while (!queue.empty()) {
            queue.pop();
        }
    }
};

class EventRepublisher : public IEventRepublisher, public SingleEventHandler<RepublishDoneEvent> {
public:
    // Neither service is owned.
    EventRepublisher(IEventService* registryService, IEventService* republishService);
    ~EventRepublisher() override;
    EventRepublisher(const EventRepublisher&) = delete;
    EventRepublisher& operator=(const EventRepublisher&) = delete;

    void addFilter(IRepublishFilter* filter) override;
    void republish(const boost::shared_ptr<IEventSubscription>& subscription,
                   const boost::shared_ptr<IEventDispatcher>& target) override;
    bool isRepublishing(IEventSubscription* subscription) override;
    void publish(const boost::intrusive_ptr<Event>& event) override;

    using SingleEventHandler<RepublishDoneEvent>::handle;
    void handle(const RepublishDoneEvent& event) override;

private:
    using QueuePool = zel::memory::ObjectPool<PriorityEventQueue, zel::memory::StandardHeap<PriorityEventQueue>,
                                              ResetPriorityQueuePolicy, zel::thread::NoLock>;

    // The subscriptions being republished, by their decorator, with the
    // queue of their held events.
    struct PendingSubscriptions {
        PendingSubscriptions();

        std::map<boost::shared_ptr<IEventSubscription>, std::pair<IEventSubscription*, PriorityEventQueue*>>
            queuesBySubscription;
        std::map<IEventSubscription*, boost::shared_ptr<IEventSubscription>> decoratorsBySubscription;
        QueuePool queuePool;
    };

    void flush(const boost::shared_ptr<IEventSubscription>& decorator,
               const boost::shared_ptr<IEventDispatcher>& target);
    void remove(const boost::shared_ptr<IEventSubscription>& decorator);

    IEventService* m_registryService;
    PendingSubscriptions m_pending;
    std::unique_ptr<IRepublishThread> m_thread;
};

} // namespace detail
} // namespace zel::events

#endif

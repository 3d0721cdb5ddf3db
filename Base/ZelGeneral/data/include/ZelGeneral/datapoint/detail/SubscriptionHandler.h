// zel::datapoint::detail::SubscriptionHandler: the subscriber list of one
// scalar datapoint, in order of first subscription, without duplicates, not
// owning the subscribers. Every operation holds the list's critical section
// "SubscriptionHandler", notify also while the subscribers run, so a
// callback runs on the notifying thread and meanwhile keeps other threads
// from changing the list or notifying.
//
// A callback may subscribe or unsubscribe on the datapoint that notifies
// it: notify walks a copy of the list and skips a subscriber that has left
// the list in the meantime; one that joined is called from the next
// notification on.
#ifndef ZELGENERAL_DATAPOINT_DETAIL_SUBSCRIPTIONHANDLER_H
#define ZELGENERAL_DATAPOINT_DETAIL_SUBSCRIPTIONHANDLER_H

#include <cstdint>
#include <vector>

#include "ZelBasic/CriticalSection.h"

namespace zel::datapoint {

class Datapoint;
class IDatapointSubscriber;

namespace detail {

class SubscriptionHandler {
public:
    SubscriptionHandler();
    SubscriptionHandler(const SubscriptionHandler&) = delete;
    SubscriptionHandler& operator=(const SubscriptionHandler&) = delete;
    ~SubscriptionHandler();

    // Appends a subscriber not yet listed; null throws
    // zel::assert::AssertNotNullFailure ("subscriber").
    void subscribe(IDatapointSubscriber* subscriber);
    // Removes a listed subscriber; an unknown or null one changes nothing.
    void unsubscribe(IDatapointSubscriber* subscriber);
    // Calls onDatapointChanged of each subscriber with the datapoint, first
    // subscribed first; null throws AssertNotNullFailure ("pDatapoint").
    void notify(Datapoint* pDatapoint);
    std::int32_t getSubscriberCount() const;

private:
    bool isListed(IDatapointSubscriber* subscriber) const;

    std::vector<IDatapointSubscriber*> m_subscribers;
    mutable zel::thread::CriticalSection m_lock;
};

} // namespace detail
} // namespace zel::datapoint

#endif

// zel::events::detail::LockedSubscriptionDecorator: a subscription that two
// threads may evaluate at once (the registry's and the republisher's): its
// matches runs the decorated subscription's matches under a lock. Filter,
// domain, Qos and the QoS flag are read from the decorated subscription
// without the lock; setQosEnabled sets the decorator's own flag only.
#ifndef ZELGENERAL_EVENT_DETAIL_LOCKEDSUBSCRIPTIONDECORATOR_H
#define ZELGENERAL_EVENT_DETAIL_LOCKEDSUBSCRIPTIONDECORATOR_H

#include <boost/shared_ptr.hpp>

#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/event/AbstractEventSubscription.h"

namespace zel::events::detail {

class LockedSubscriptionDecorator : public AbstractEventSubscription {
public:
    explicit LockedSubscriptionDecorator(const boost::shared_ptr<IEventSubscription>& decorated);
    ~LockedSubscriptionDecorator() override;

    bool matches(const Event& event) override;
    // Forwarded through the checked accessors: an empty decorated
    // subscription throws AssertNotNullFailure ("pSub").
    const boost::shared_ptr<IEventSubscriptionFilter>& getFilter() const override;
    const boost::intrusive_ptr<Domain>& getDomain() const override;
    const Qos& getQos() const override;
    bool isQosEnabled() const override;

    const boost::shared_ptr<IEventSubscription>& getDecorated() const { return m_decorated; }

private:
    boost::shared_ptr<IEventSubscription> m_decorated;
    zel::thread::CriticalSection m_lock;
};

} // namespace zel::events::detail

#endif

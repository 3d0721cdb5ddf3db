// AbstractEventSubscription: the defaults most subscriptions keep: the
// shared null filter, the default domain "Null", the shared Qos {1, 1}, and
// QoS wrapping off until enabled. Subclasses implement matches.
#ifndef ZELGENERAL_EVENT_ABSTRACTEVENTSUBSCRIPTION_H
#define ZELGENERAL_EVENT_ABSTRACTEVENTSUBSCRIPTION_H

#include "ZelGeneral/event/IEventSubscription.h"

namespace zel::events {

class AbstractEventSubscription : public IEventSubscription {
public:
    const boost::shared_ptr<IEventSubscriptionFilter>& getFilter() const override;
    const boost::intrusive_ptr<Domain>& getDomain() const override;
    const Qos& getQos() const override;
    bool isQosEnabled() const override { return m_qosEnabled; }
    void setQosEnabled(bool enabled) override { m_qosEnabled = enabled; }

private:
    bool m_qosEnabled = false;
};

} // namespace zel::events

#endif

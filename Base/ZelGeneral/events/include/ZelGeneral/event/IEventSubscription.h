// IEventSubscription: what a receiver wants of the event registry: which
// events (matches), in which domain, through which filter and with which
// quality of service. Handed to the registry as a boost::shared_ptr and read
// there on the registry's thread. A base identity for serialization.
#ifndef ZELGENERAL_EVENT_IEVENTSUBSCRIPTION_H
#define ZELGENERAL_EVENT_IEVENTSUBSCRIPTION_H

#include <boost/intrusive_ptr.hpp>
#include <boost/serialization/assume_abstract.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/Domain.h"
#include "ZelGeneral/event/IEventSubscriptionFilter.h"
#include "ZelGeneral/event/Qos.h"

namespace zel::events {

class Event;

class IEventSubscription {
public:
    // Whether the subscription wants events of the event's class.
    virtual bool matches(const Event& event) = 0;
    virtual ~IEventSubscription() = default;
    virtual const boost::shared_ptr<IEventSubscriptionFilter>& getFilter() const = 0;
    virtual const boost::intrusive_ptr<Domain>& getDomain() const = 0;
    virtual const Qos& getQos() const = 0;
    // Deliveries to a subscription with QoS enabled travel wrapped with its
    // Qos; the registry enables it for subscriptions of other nodes.
    virtual bool isQosEnabled() const = 0;
    virtual void setQosEnabled(bool enabled) = 0;

    template <class Archive>
    void serialize(Archive& /*ar*/, const unsigned int /*version*/)
    {
    }
};

} // namespace zel::events

BOOST_SERIALIZATION_ASSUME_ABSTRACT(zel::events::IEventSubscription)

#endif

// IEventSubscriptionFactory: makes the subscription that a component hands
// to the event registry from a type subscription, a domain, a filter and a
// Qos.
#ifndef ZELGENERAL_EVENT_IEVENTSUBSCRIPTIONFACTORY_H
#define ZELGENERAL_EVENT_IEVENTSUBSCRIPTIONFACTORY_H

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/Domain.h"
#include "ZelGeneral/event/IEventSubscription.h"
#include "ZelGeneral/event/IEventSubscriptionFilter.h"
#include "ZelGeneral/event/Qos.h"

namespace zel::events {

class IEventSubscriptionFactory {
public:
    virtual ~IEventSubscriptionFactory() = default;
    virtual boost::shared_ptr<IEventSubscription>
    create(const boost::shared_ptr<IEventSubscription>& spEventSubscription, const boost::intrusive_ptr<Domain>& spDomain,
           const boost::shared_ptr<IEventSubscriptionFilter>& spEventSubscriptionFilter, Qos qos) = 0;
};

} // namespace zel::events

#endif

// SystemEventSubscriptionFactory: the process-wide subscription factory.
// It wraps a type subscription with its domain, filter and Qos
// (detail::DomainEventSubscription). createSubscription picks the form of
// the type subscription by domain: the compile-time MultiEventSubscription
// for the shared Local domain (the very object of localDomain()), the
// serializable form with export keys for every other domain, since only
// those subscriptions leave the process.
//
//     auto sub = SystemEventSubscriptionFactory::instance()
//                    ->createSubscription<boost::mpl::vector<EvA, EvB>>(
//                        machineDomain(), nullFilter(), defaultQos());
//
// Every event type of a subscription outside Local needs an export key.
#ifndef ZELGENERAL_EVENT_SYSTEMEVENTSUBSCRIPTIONFACTORY_H
#define ZELGENERAL_EVENT_SYSTEMEVENTSUBSCRIPTIONFACTORY_H

#include <boost/make_shared.hpp>
#include <boost/mpl/for_each.hpp>

#include "ZelGeneral/event/IEventSubscriptionFactory.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/event/SystemDomainProvider.h"
#include "ZelGeneral/event/detail/SerializableMultiEventSubscription.h"

namespace zel::events {

class SystemEventSubscriptionFactory : public IEventSubscriptionFactory {
public:
    // Created on first use under the singleton mutex; never deleted.
    static SystemEventSubscriptionFactory* instance();

    // A null subscription, domain or filter throws AssertNotNullFailure
    // naming it ("spEventSubscription", "spDomain",
    // "spEventSubscriptionFilter"); nothing is made.
    boost::shared_ptr<IEventSubscription>
    create(const boost::shared_ptr<IEventSubscription>& spEventSubscription, const boost::intrusive_ptr<Domain>& spDomain,
           const boost::shared_ptr<IEventSubscriptionFilter>& spEventSubscriptionFilter, Qos qos) override;

    // A subscription to the event classes of Events (a Boost.MPL sequence).
    template <class Events>
    boost::shared_ptr<IEventSubscription>
    createSubscription(const boost::intrusive_ptr<Domain>& domain,
                       const boost::shared_ptr<IEventSubscriptionFilter>& filter, Qos qos)
    {
        boost::shared_ptr<IEventSubscription> types;
        if (domain.get() == localDomain().get()) {
            types = boost::make_shared<MultiEventSubscription<Events>>();
        } else {
            const auto serializable = boost::make_shared<detail::SerializableMultiEventSubscription>();
            boost::mpl::for_each<Events, Tag<boost::mpl::_1>>(AddType{serializable.get()});
            types = serializable;
        }
        return create(types, domain, filter, qos);
    }

private:
    // Carries a type through mpl::for_each without constructing an event.
    template <class T>
    struct Tag {
    };

    struct AddType {
        template <class T>
        void operator()(Tag<T>) const
        {
            subscription->template addEventType<T>();
        }
        detail::SerializableMultiEventSubscription* subscription;
    };
};

} // namespace zel::events

#endif

// IEventSubscriptionFilter: the per-event test a subscription applies after
// its domain and type tests. A base identity for serialization: filters
// travel with subscriptions through pointers to this interface.
#ifndef ZELGENERAL_EVENT_IEVENTSUBSCRIPTIONFILTER_H
#define ZELGENERAL_EVENT_IEVENTSUBSCRIPTIONFILTER_H

#include <boost/intrusive_ptr.hpp>
#include <boost/serialization/assume_abstract.hpp>

namespace zel::events {

class Event;

class IEventSubscriptionFilter {
public:
    virtual bool accepts(const boost::intrusive_ptr<Event>& event) const = 0;
    virtual ~IEventSubscriptionFilter() = default;

    template <class Archive>
    void serialize(Archive& /*ar*/, const unsigned int /*version*/)
    {
    }
};

} // namespace zel::events

BOOST_SERIALIZATION_ASSUME_ABSTRACT(zel::events::IEventSubscriptionFilter)

#endif

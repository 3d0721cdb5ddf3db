// The checked access to a subscription held by a shared pointer, and the
// delivery rule that the event registry and its republisher apply before
// they deliver an event to a subscription.
//
// Checked accessors: an empty pointer throws AssertNotNullFailure naming
// "pSub" ("spSub" for setQosEnabled); otherwise they forward. The unchecked
// forms take a subscription the caller already holds.
//
// Delivery rule, subscriptionAccepts(s, e), stopping at the first false:
//   1. the domains match: the event's domain equals the subscription's, or
//      an event in "Null" meets a subscription in "Local" or "Machine", or
//      an event in "Local" meets a subscription in "Null";
//      "Global" matches only itself;
//   2. s.matches(e) (the event's type);
//   3. s's filter accepts e.
#ifndef ZELGENERAL_EVENT_DETAIL_IEVENTSUBSCRIPTIONACCESSOR_H
#define ZELGENERAL_EVENT_DETAIL_IEVENTSUBSCRIPTIONACCESSOR_H

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/Domain.h"
#include "ZelGeneral/event/IEventSubscription.h"
#include "ZelGeneral/event/IEventSubscriptionFilter.h"
#include "ZelGeneral/event/Qos.h"

namespace zel::events {

class Event;

namespace detail {

const boost::intrusive_ptr<Domain>& getDomain(const boost::shared_ptr<IEventSubscription>& pSub);
const boost::shared_ptr<IEventSubscriptionFilter>& getFilter(const boost::shared_ptr<IEventSubscription>& pSub);
const Qos& getQos(const boost::shared_ptr<IEventSubscription>& pSub);
bool isQosEnabled(const boost::shared_ptr<IEventSubscription>& pSub);
void setQosEnabled(const boost::shared_ptr<IEventSubscription>& spSub, bool enabled);

const boost::intrusive_ptr<Domain>& getDomain(const IEventSubscription* pSub);
const boost::shared_ptr<IEventSubscriptionFilter>& getFilter(const IEventSubscription* pSub);
const Qos& getQos(const IEventSubscription* pSub);

// The relaxed part of the domain rule: an event in "Null" reaches a
// subscription in "Local" or "Machine".
bool domainsMatch(const Domain& eventDomain, const Domain& subscriptionDomain);
// Step 1 of the rule. A subscription or event without a domain matches
// nothing.
bool subscriptionDomainMatches(IEventSubscription& subscription, const Event& event);
// Step 3 of the rule; a subscription without a filter refuses.
bool filterAccepts(IEventSubscription& subscription, const boost::intrusive_ptr<Event>& event);
bool subscriptionAccepts(IEventSubscription& subscription, const boost::intrusive_ptr<Event>& event);

} // namespace detail
} // namespace zel::events

#endif

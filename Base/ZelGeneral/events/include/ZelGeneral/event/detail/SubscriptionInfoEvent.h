// The messages of the subscription protocol between event registries, each
// carrying one shared EventSubscriptionInfo:
//   SubscriptionInfoEvent    the base
//   SubscriptionEvent        a subscription is made
//   CancelSubscriptionEvent  a subscription is withdrawn
// A registry posts them to itself for its own subscribe and unsubscribe,
// and sends them to the registries of other nodes; they travel as
//   SubscriptionInfoEvent    "{516595ed-bdec-44af-a282-7490597cf3eb}"
//   SubscriptionEvent        "{d8384691-3760-48d0-a5c9-7fd3d6ddc084}"
//   CancelSubscriptionEvent  "{3295e4f1-36aa-4dc7-b6da-7c0ae8e2a712}"
// (class version 0): the event part, then the info as a shared pointer, so
// that two events read from one archive that refer to one record share it.
// An event read without a record is refused
// (boost::archive::archive_exception).
#ifndef ZELGENERAL_EVENT_DETAIL_SUBSCRIPTIONINFOEVENT_H
#define ZELGENERAL_EVENT_DETAIL_SUBSCRIPTIONINFOEVENT_H

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/detail/EventSubscriptionInfo.h"

namespace zel::events::detail {

class SubscriptionInfoEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(SubscriptionInfoEvent, Event)
public:
    // Empty info: the state of an event about to be read.
    SubscriptionInfoEvent() : Event(2, 0) {}
    explicit SubscriptionInfoEvent(const boost::shared_ptr<EventSubscriptionInfo>& info) : Event(2, 0), m_info(info)
    {
    }
    SubscriptionInfoEvent(const SubscriptionInfoEvent& other) = default;
    ~SubscriptionInfoEvent() override;

    boost::shared_ptr<EventSubscriptionInfo> getSubscriptionInfo() const { return m_info; }

private:
    friend class boost::serialization::access;

    template <class Archive>
    void save(Archive& ar, const unsigned int /*version*/) const
    {
        ar << boost::serialization::base_object<Event>(*this);
        ar << m_info;
    }

    template <class Archive>
    void load(Archive& ar, const unsigned int /*version*/)
    {
        ar >> boost::serialization::base_object<Event>(*this);
        ar >> m_info;
        checkLoaded();
    }

    BOOST_SERIALIZATION_SPLIT_MEMBER()

    void checkLoaded() const;

    boost::shared_ptr<EventSubscriptionInfo> m_info;
};

class SubscriptionEvent : public SubscriptionInfoEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(SubscriptionEvent, SubscriptionInfoEvent)
public:
    SubscriptionEvent() = default;
    explicit SubscriptionEvent(const boost::shared_ptr<EventSubscriptionInfo>& info) : SubscriptionInfoEvent(info) {}
    SubscriptionEvent(const SubscriptionEvent& other) = default;
    ~SubscriptionEvent() override;

private:
    friend class boost::serialization::access;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<SubscriptionInfoEvent>(*this);
    }
};

class CancelSubscriptionEvent : public SubscriptionInfoEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(CancelSubscriptionEvent, SubscriptionInfoEvent)
public:
    CancelSubscriptionEvent() = default;
    explicit CancelSubscriptionEvent(const boost::shared_ptr<EventSubscriptionInfo>& info)
        : SubscriptionInfoEvent(info)
    {
    }
    CancelSubscriptionEvent(const CancelSubscriptionEvent& other) = default;
    ~CancelSubscriptionEvent() override;

private:
    friend class boost::serialization::access;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<SubscriptionInfoEvent>(*this);
    }
};

} // namespace zel::events::detail

BOOST_CLASS_EXPORT_KEY2(zel::events::detail::SubscriptionInfoEvent, "{516595ed-bdec-44af-a282-7490597cf3eb}")
BOOST_CLASS_EXPORT_KEY2(zel::events::detail::SubscriptionEvent, "{d8384691-3760-48d0-a5c9-7fd3d6ddc084}")
BOOST_CLASS_EXPORT_KEY2(zel::events::detail::CancelSubscriptionEvent, "{3295e4f1-36aa-4dc7-b6da-7c0ae8e2a712}")

#endif

// The events between the event registry's republisher and its republish
// thread (RepublishThread.h), all local to the process:
//   AddRepublishFilterEvent  a filter to add; the thread takes ownership
//                            when it handles the event
//   PushEventEvent           a published event, offered to the filters
//   RepublishEvent           replay what the filters kept to a
//                            subscription through a target dispatcher,
//                            then report to replyTo
//   RepublishDoneEvent       the replay for a subscription is complete
#ifndef ZELGENERAL_EVENT_DETAIL_REPUBLISHEVENTS_H
#define ZELGENERAL_EVENT_DETAIL_REPUBLISHEVENTS_H

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventSubscription.h"
#include "ZelGeneral/event/IRepublishFilter.h"

namespace zel::events::detail {

class AddRepublishFilterEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(AddRepublishFilterEvent, Event)
public:
    explicit AddRepublishFilterEvent(IRepublishFilter* filter) : Event(2, 0), m_filter(filter) {}
    AddRepublishFilterEvent(const AddRepublishFilterEvent& other) = default;
    ~AddRepublishFilterEvent() override;

    IRepublishFilter* getFilter() const { return m_filter; }

private:
    IRepublishFilter* m_filter;
};

class PushEventEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(PushEventEvent, Event)
public:
    explicit PushEventEvent(const boost::intrusive_ptr<Event>& event) : Event(2, 0), m_event(event) {}
    PushEventEvent(const PushEventEvent& other) = default;
    ~PushEventEvent() override;

    const boost::intrusive_ptr<Event>& getEvent() const { return m_event; }

private:
    boost::intrusive_ptr<Event> m_event;
};

class RepublishEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RepublishEvent, Event)
public:
    RepublishEvent(const boost::shared_ptr<IEventSubscription>& subscription,
                   const boost::shared_ptr<IEventDispatcher>& target, IEventDispatcher* replyTo)
        : Event(2, 0), m_subscription(subscription), m_target(target), m_replyTo(replyTo)
    {
    }
    RepublishEvent(const RepublishEvent& other) = default;
    ~RepublishEvent() override;

    const boost::shared_ptr<IEventSubscription>& getSubscription() const { return m_subscription; }
    const boost::shared_ptr<IEventDispatcher>& getTarget() const { return m_target; }
    IEventDispatcher* getReplyTo() const { return m_replyTo; }

private:
    boost::shared_ptr<IEventSubscription> m_subscription;
    boost::shared_ptr<IEventDispatcher> m_target;
    IEventDispatcher* m_replyTo;
};

class RepublishDoneEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RepublishDoneEvent, Event)
public:
    RepublishDoneEvent(const boost::shared_ptr<IEventSubscription>& subscription,
                       const boost::shared_ptr<IEventDispatcher>& target)
        : Event(2, 0), m_subscription(subscription), m_target(target)
    {
    }
    RepublishDoneEvent(const RepublishDoneEvent& other) = default;
    ~RepublishDoneEvent() override;

    const boost::shared_ptr<IEventSubscription>& getSubscription() const { return m_subscription; }
    const boost::shared_ptr<IEventDispatcher>& getTarget() const { return m_target; }

private:
    boost::shared_ptr<IEventSubscription> m_subscription;
    boost::shared_ptr<IEventDispatcher> m_target;
};

} // namespace zel::events::detail

#endif

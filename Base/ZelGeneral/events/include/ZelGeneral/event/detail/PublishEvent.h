// zel::events::detail::PublishEvent: carries an event that was published to
// the event registry to the registry's own thread, where it is delivered to
// the matching subscriptions. Never leaves the process.
#ifndef ZELGENERAL_EVENT_DETAIL_PUBLISHEVENT_H
#define ZELGENERAL_EVENT_DETAIL_PUBLISHEVENT_H

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/event/Event.h"

namespace zel::events::detail {

class PublishEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(PublishEvent, Event)
public:
    explicit PublishEvent(const boost::intrusive_ptr<Event>& event) : Event(2, 0), m_event(event) {}
    PublishEvent(const PublishEvent& other) = default;
    ~PublishEvent() override;

    const boost::intrusive_ptr<Event>& getEvent() const { return m_event; }

private:
    boost::intrusive_ptr<Event> m_event;
};

} // namespace zel::events::detail

#endif

// zel::events::detail::EventDispatcherReplyEvent: a node's answer to an
// EventDispatcherRequestEvent, the dispatcher of the process asked for
// (possibly empty; priority 2, id 0). Travels inside a ReplyEventD.
// Serialized (export key "{AB821C42-3526-4475-AB1E-B20B860A2F05}", class
// version 0) as the Event part, then the dispatcher as a polymorphic pointer
// to IEventDispatcher, so it must be of an exported dispatcher class; read
// back, the reply owns a new object of that class.
#ifndef ZELGENERAL_EVENT_EVENTDISPATCHERREPLYEVENT_H
#define ZELGENERAL_EVENT_EVENTDISPATCHERREPLYEVENT_H

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventDispatcher.h"

namespace zel::events::detail {

class EventDispatcherReplyEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EventDispatcherReplyEvent, Event)
public:
    EventDispatcherReplyEvent();
    explicit EventDispatcherReplyEvent(const boost::shared_ptr<IEventDispatcher>& dispatcher);
    EventDispatcherReplyEvent(const EventDispatcherReplyEvent& other) = default;
    ~EventDispatcherReplyEvent() override;

    // A share of the dispatcher.
    boost::shared_ptr<IEventDispatcher> getDispatcher() const { return m_dispatcher; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<Event>(*this);
        ar & m_dispatcher;
    }

private:
    boost::shared_ptr<IEventDispatcher> m_dispatcher;
};

} // namespace zel::events::detail

BOOST_CLASS_EXPORT_KEY2(zel::events::detail::EventDispatcherReplyEvent, "{AB821C42-3526-4475-AB1E-B20B860A2F05}")

#endif

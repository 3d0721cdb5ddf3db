// zel::events::detail::EventDispatcherRequestEvent: asks a node for the
// event dispatcher of one of its processes (priority 2, id 0). Travels
// inside a RequestEventD. Serialized (export key
// "{D9C03A53-93A3-48e6-9863-E52204696AC0}", class version 0) as the Event
// part, then the ProcessIdent.
#ifndef ZELGENERAL_EVENT_EVENTDISPATCHERREQUESTEVENT_H
#define ZELGENERAL_EVENT_EVENTDISPATCHERREQUESTEVENT_H

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::events::detail {

class EventDispatcherRequestEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EventDispatcherRequestEvent, Event)
public:
    // The own module, second word 0, process -3 (unset).
    EventDispatcherRequestEvent();
    explicit EventDispatcherRequestEvent(const ProcessIdent& processIdent);
    EventDispatcherRequestEvent(const EventDispatcherRequestEvent& other) = default;
    ~EventDispatcherRequestEvent() override;

    const ProcessIdent& getProcessIdent() const { return m_processIdent; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<Event>(*this);
        ar & m_processIdent;
    }

private:
    ProcessIdent m_processIdent;
};

} // namespace zel::events::detail

BOOST_CLASS_EXPORT_KEY2(zel::events::detail::EventDispatcherRequestEvent, "{D9C03A53-93A3-48e6-9863-E52204696AC0}")

#endif

// IEventDispatcher: accepts an event for later handling; the dispatcher
// keeps a reference as long as it needs the event, so the caller may drop
// its own afterwards. A base identity for serialization: dispatchers travel
// through pointers to this interface.
#ifndef ZELGENERAL_EVENT_IEVENTDISPATCHER_H
#define ZELGENERAL_EVENT_IEVENTDISPATCHER_H

#include <boost/intrusive_ptr.hpp>
#include <boost/serialization/assume_abstract.hpp>

namespace zel::events {

class Event;

class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;
    virtual void dispatch(const boost::intrusive_ptr<Event>& event) = 0;

    template <class Archive>
    void serialize(Archive& /*ar*/, const unsigned int /*version*/)
    {
    }
};

} // namespace zel::events

BOOST_SERIALIZATION_ASSUME_ABSTRACT(zel::events::IEventDispatcher)

#endif

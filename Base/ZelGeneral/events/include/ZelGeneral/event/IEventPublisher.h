// zel::events::IEventPublisher: hands an event to every matching
// subscription of the node's event registry (and, outside the domain
// "Local", of the other nodes).
#ifndef ZELGENERAL_EVENT_IEVENTPUBLISHER_H
#define ZELGENERAL_EVENT_IEVENTPUBLISHER_H

#include <boost/intrusive_ptr.hpp>

namespace zel::events {

class Event;

class IEventPublisher {
public:
    virtual void publish(const boost::intrusive_ptr<Event>& event) = 0;
    virtual ~IEventPublisher() = default;
};

} // namespace zel::events

#endif

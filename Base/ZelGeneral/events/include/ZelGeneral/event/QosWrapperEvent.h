// zel::events::detail::QosWrapperEvent: an event delivered for a
// subscription, together with that subscription's Qos. The Qos is not a
// member: it is the wrapper's own metadata entry under QosKey. The wrapper
// holds one reference to the wrapped event (none when it wraps null); a copy
// shares the wrapped event. Local to the process: no export key.
#ifndef ZELGENERAL_EVENT_QOSWRAPPEREVENT_H
#define ZELGENERAL_EVENT_QOSWRAPPEREVENT_H

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/event/Event.h"

namespace zel::events::detail {

class QosWrapperEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(QosWrapperEvent, Event)
public:
    explicit QosWrapperEvent(const boost::intrusive_ptr<Event>& wrapped) : Event(2, 0), m_wrapped(wrapped) {}
    QosWrapperEvent(const QosWrapperEvent& other) = default;
    ~QosWrapperEvent() override;

    const boost::intrusive_ptr<Event>& getWrapped() const { return m_wrapped; }

private:
    boost::intrusive_ptr<Event> m_wrapped;
};

} // namespace zel::events::detail

#endif

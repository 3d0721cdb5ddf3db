// EventFilter<Events>: an IEventFilter that accepts an event when its class
// or one of its ancestors is among the listed classes (a Boost.MPL sequence
// of up to 30 classes, see detail/HandlerChain.h). Classes are resolved once
// and remembered, those without a listed ancestor too.
#ifndef ZELGENERAL_EVENT_EVENTFILTER_H
#define ZELGENERAL_EVENT_EVENTFILTER_H

#include "ZelGeneral/event/IEventFilter.h"
#include "ZelGeneral/event/detail/HandlerChain.h"

namespace zel::events {

namespace detail {

template <class T>
class EventFilterHandler : public Handler<T> {
public:
    void handle(const T& /*event*/) override {}
};

// Only the dispatcher's knowledge of the listed classes is used.
template <class Events>
class EventFilterImpl : public HandlerChain<Events, EventFilterHandler> {
};

} // namespace detail

template <class Events>
class EventFilter : public IEventFilter {
public:
    bool accepts(const Event& event) override { return m_impl.getDispatcher().canDispatch(event); }

private:
    detail::EventFilterImpl<Events> m_impl;
};

} // namespace zel::events

#endif

// Handlers over a compile-time list of event classes (a Boost.MPL sequence
// of up to 30 classes, see detail/HandlerChain.h).
//
// MultiHandler<Events>: a Handler<T> for every listed T, entered into its
// dispatcher. EventHandler<Events>: an IEventHandler whose handle runs the
// handler of the event's exact class, else of its nearest listed ancestor,
// once, and answers whether one ran. The deriving class implements handle
// of every listed class:
//
//     class DrillHandler : public EventHandler<boost::mpl::vector<EvStart, EvStop>> {
//         void handle(const EvStart& e) override;
//         void handle(const EvStop& e) override;
//     };
//
// Event itself cannot be listed (its handle would be IEventHandler's).
#ifndef ZELGENERAL_EVENT_EVENTHANDLER_H
#define ZELGENERAL_EVENT_EVENTHANDLER_H

#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/detail/HandlerChain.h"

namespace zel::events {

template <class Events>
class MultiHandler : public detail::HandlerChain<Events, Handler> {
};

template <class Events>
class EventHandler : public IEventHandler, public MultiHandler<Events> {
public:
    // SingleInheritanceException, for an event class outside the chain,
    // reaches the caller.
    bool handle(const Event& event) override { return this->getDispatcher().dispatch(event); }
};

} // namespace zel::events

#endif

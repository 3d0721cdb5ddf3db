// zel::events::SingleEventInstanceHandler<E, I>: a handler (interface I,
// e.g. zel::time::ITimeEventHandler) that reacts to one particular event
// object of class E only. Its handle(const Event&) answers false for an
// event that is no E; for every E it answers true, but calls the deriving
// class's handle(const E&) only for its own instance (the same object).
//
// zel::time::TimeEventInstanceHandler<E>: the same as the handler of one
// timer's time events: a timer is known by its event object, so handing the
// handler the event object it schedules makes it react to that timer's
// expiries alone, among all the time events of its context.
#ifndef ZELGENERAL_LOG_DETAIL_TIMEEVENTINSTANCEHANDLER_H
#define ZELGENERAL_LOG_DETAIL_TIMEEVENTINSTANCEHANDLER_H

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/Handler.h"
#include "ZelGeneral/event/SingleInheritanceLookupFilterPolicy.h"

namespace zel {
namespace events {

template <class E, class I>
class SingleEventInstanceHandler : public I, public Handler<E> {
public:
    // Keeps a reference to the instance.
    explicit SingleEventInstanceHandler(const boost::intrusive_ptr<E>& instance) : m_instance(instance) {}

    bool handle(const Event& event) override
    {
        const E* typed = SingleInheritanceLookupFilterPolicy<const E, const Event>::lookup(event);
        if (typed == nullptr) {
            return false;
        }
        if (typed == m_instance.get()) {
            static_cast<Handler<E>&>(*this).handle(*typed);
        }
        return true;
    }
    using Handler<E>::handle;

    const boost::intrusive_ptr<E>& getInstance() const { return m_instance; }

private:
    boost::intrusive_ptr<E> m_instance;
};

} // namespace events

namespace time {

template <class E>
class TimeEventInstanceHandler : public zel::events::SingleEventInstanceHandler<E, ITimeEventHandler> {
public:
    explicit TimeEventInstanceHandler(const boost::intrusive_ptr<E>& instance)
        : zel::events::SingleEventInstanceHandler<E, ITimeEventHandler>(instance)
    {
    }
};

} // namespace time
} // namespace zel

#endif

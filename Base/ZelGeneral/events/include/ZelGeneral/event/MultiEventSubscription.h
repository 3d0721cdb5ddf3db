// MultiEventSubscription<Events>: a subscription to the listed event classes
// and their descendants (a Boost.MPL sequence of up to 30 classes), with the
// defaults of AbstractEventSubscription.
#ifndef ZELGENERAL_EVENT_MULTIEVENTSUBSCRIPTION_H
#define ZELGENERAL_EVENT_MULTIEVENTSUBSCRIPTION_H

#include "ZelGeneral/event/AbstractEventSubscription.h"
#include "ZelGeneral/event/EventFilter.h"

namespace zel::events {

template <class Events>
class MultiEventSubscription : public AbstractEventSubscription {
public:
    bool matches(const Event& event) override { return m_filter.accepts(event); }

private:
    EventFilter<Events> m_filter;
};

} // namespace zel::events

#endif

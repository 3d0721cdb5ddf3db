// sharedEvent<Ev>(): the one shared instance of the data-free event Ev as a
// plain event pointer, as the feed controls raise their events (also where
// one of two kinds is chosen).
#ifndef DRILLCONTROL_SHAREDEVENT_H
#define DRILLCONTROL_SHAREDEVENT_H

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/event/Event.h"

namespace rb::drillControl::drillFeedControl {

template <class Ev>
boost::intrusive_ptr<zel::events::Event> sharedEvent()
{
    return boost::intrusive_ptr<zel::events::Event>(Ev::prototype());
}

} // namespace rb::drillControl::drillFeedControl

#endif

// Hands an FBD event of an IoT2 channel group to the module's dispatcher;
// a module built without one raises nothing.
#ifndef HELVIKBASE_SRC_FBDRAISE_H
#define HELVIKBASE_SRC_FBDRAISE_H

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventDispatcher.h"

inline void raiseFbdEvent(zel::events::IEventDispatcher* dispatcher, zel::events::Event* event)
{
    boost::intrusive_ptr<zel::events::Event> held(event);
    if (dispatcher != nullptr) {
        dispatcher->dispatch(held);
    }
}

#endif

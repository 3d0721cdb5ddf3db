// IEventHandler: handles an event; true when a handler ran. Handlers run on
// the thread that owns them, with a reference they must not keep beyond the
// call (an intrusive pointer keeps an event).
#ifndef ZELGENERAL_EVENT_IEVENTHANDLER_H
#define ZELGENERAL_EVENT_IEVENTHANDLER_H

#include "ZelGeneral/event/Visitor.h"

namespace zel::events {

class Event;

class IEventHandler : public virtual zel::behavior::IVisitor {
public:
    ~IEventHandler() override = default;
    virtual bool handle(const Event& event) = 0;
};

} // namespace zel::events

#endif

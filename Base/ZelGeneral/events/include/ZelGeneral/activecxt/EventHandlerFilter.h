// zel::events::EventHandlerFilter<Target, Filtered>: an IEventHandler that
// passes to its target (a mail or time handler, not owned) only the events
// that are a Filtered or derive from one, and answers false for all others
// without calling the target.
#ifndef ZELGENERAL_ACTIVECXT_EVENTHANDLERFILTER_H
#define ZELGENERAL_ACTIVECXT_EVENTHANDLERFILTER_H

#include <typeinfo>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/TypeInfo.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventHandler.h"

namespace zel::events {

template <class Target, class Filtered>
class EventHandlerFilter : public IEventHandler {
public:
    // A null target throws AssertNotNullFailure ("pTargetHandler").
    explicit EventHandlerFilter(Target* pTargetHandler) : m_target(pTargetHandler)
    {
        zel::assert::assertNotNull(pTargetHandler, "pTargetHandler", __FILE__, __LINE__);
    }

    bool handle(const Event& event) override
    {
        // Never destroyed: a context thread may filter while the program ends.
        static const zel::util::TypeInfo& filtered = *new zel::util::TypeInfo(typeid(Filtered));
        if (event.inheritanceDistance(filtered) < 0) {
            return false;
        }
        return m_target->handle(event);
    }

    Target* getTarget() const { return m_target; }

private:
    Target* m_target;
};

} // namespace zel::events

#endif

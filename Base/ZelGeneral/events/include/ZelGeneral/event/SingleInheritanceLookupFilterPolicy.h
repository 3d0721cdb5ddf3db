// SingleInheritanceLookupFilterPolicy<Ev, Base>: lookup returns the event as
// an Ev when it is one or derives from one (inheritance distance 0 or more),
// else null. Ev and Base are usually const: <const EvStop, const Event>.
#ifndef ZELGENERAL_EVENT_SINGLEINHERITANCELOOKUPFILTERPOLICY_H
#define ZELGENERAL_EVENT_SINGLEINHERITANCELOOKUPFILTERPOLICY_H

#include <typeinfo>

#include "ZelBasic/TypeInfo.h"

namespace zel::events {

template <class Ev, class Base>
struct SingleInheritanceLookupFilterPolicy {
    static Ev* lookup(Base& event)
    {
        // Never destroyed: a context thread may look up while the program ends.
        static const zel::util::TypeInfo& type = *new zel::util::TypeInfo(typeid(Ev));
        return event.inheritanceDistance(type) >= 0 ? static_cast<Ev*>(&event) : nullptr;
    }
};

} // namespace zel::events

#endif

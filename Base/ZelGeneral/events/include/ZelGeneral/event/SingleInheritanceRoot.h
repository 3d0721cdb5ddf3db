// SingleInheritanceRoot: the root of the single-inheritance chain of event
// classes. Every class of the chain tells whether it is the exact dynamic
// class of the object (isExactType) and how many levels lie between it and
// a given type (inheritanceDistance: 0 for the class itself, the parent's
// distance + 1 for an ancestor, -1 for any other type). The root itself is
// outside every chain: false and -1, whatever the type.
//
// A class joins the chain with IMPLEMENT_SINGLE_INHERITANCE_CHAIN (Event.h);
// handler look-up by nearest ancestor (SingleInheritanceLookup.h) relies on
// it instead of run-time type walks.
#ifndef ZELGENERAL_EVENT_SINGLEINHERITANCEROOT_H
#define ZELGENERAL_EVENT_SINGLEINHERITANCEROOT_H

#include "ZelBasic/TypeInfo.h"

namespace zel::events {

class SingleInheritanceRoot {
public:
    virtual ~SingleInheritanceRoot() = default;

    virtual bool isExactType() const { return false; }
    virtual int inheritanceDistance(const zel::util::TypeInfo& type) const
    {
        return staticInheritanceDistance(type);
    }

    // The walk of one class, without an object; each class of the chain
    // hides this with its own.
    static int staticInheritanceDistance(const zel::util::TypeInfo& /*type*/) { return -1; }
};

// Stands for "no type" in the results of type look-ups.
struct Nil {
};

// The one TypeInfo of Nil, made on first use.
const zel::util::TypeInfo& nilTypeInfo();

} // namespace zel::events

#endif

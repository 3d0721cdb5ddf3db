// SingleInheritanceLookup: picks, among a list of registered event types,
// the nearest proper ancestor of an event's dynamic class by the classes'
// inheritance distances (SingleInheritanceRoot.h).
//
//     SingleInheritanceLookup::TypeList types;
//     SingleInheritanceLookup::addType(types, typeid(EvBase));
//     zel::util::TypeInfo t = SingleInheritanceLookup::lookup(types, event);
//     if (t == nilTypeInfo()) { ... none ... }
//
// The exact class itself (distance 0) is never the result: callers look it
// up first. On equal distances the type registered first wins.
#ifndef ZELGENERAL_EVENT_SINGLEINHERITANCELOOKUP_H
#define ZELGENERAL_EVENT_SINGLEINHERITANCELOOKUP_H

#include <vector>

#include "ZelBasic/TypeInfo.h"

namespace zel::events {

class Event;

class SingleInheritanceLookup {
public:
    // In order of first registration, without duplicates.
    using TypeList = std::vector<zel::util::TypeInfo>;

    // Appends the type unless it is listed.
    static void addType(TypeList& types, const zel::util::TypeInfo& type);

    // The listed type nearest above the event's class, or nilTypeInfo().
    // Throws SingleInheritanceException when the event's class does not
    // implement the chain itself.
    static zel::util::TypeInfo lookup(const TypeList& types, const Event& event);
};

} // namespace zel::events

#endif

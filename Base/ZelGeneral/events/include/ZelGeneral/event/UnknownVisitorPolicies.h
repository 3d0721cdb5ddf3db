// What a visited object does with a visitor that visits none of its classes:
// DefaultUnknownPolicy ignores it (events), ExceptionalUnknownPolicy throws
// zel::behavior::UnknownVisitorException
// "UnknownVisitorPolicies(75): Visitable 'A' does not know about visitor 'B'."
// with the demangled dynamic type names of the visited object and the
// visitor.
#ifndef ZELGENERAL_EVENT_UNKNOWNVISITORPOLICIES_H
#define ZELGENERAL_EVENT_UNKNOWNVISITORPOLICIES_H

#include <typeinfo>

#include "ZelGeneral/event/Visitor.h"

namespace zel::behavior {

struct DefaultUnknownPolicy {
    template <class R, class Visited>
    static R onUnknownVisitor(Visited& /*visited*/, IVisitor& /*visitor*/)
    {
        return R();
    }
};

namespace detail {
[[noreturn]] void throwUnknownVisitor(const std::type_info& visited, const std::type_info& visitor);
} // namespace detail

struct ExceptionalUnknownPolicy {
    template <class R, class Visited>
    static R onUnknownVisitor(Visited& visited, IVisitor& visitor)
    {
        detail::throwUnknownVisitor(typeid(visited), typeid(visitor));
    }
};

} // namespace zel::behavior

#endif

// zel::datapoint::detail::acceptAs and acceptConstAs: the visitor dispatch
// of the datapoints. The visitor is tried as a Visitor of each listed class
// in turn (of the const classes for acceptConstAs) and visits the object as
// the first one it is; a visitor of none of them throws
// zel::behavior::UnknownVisitorException with the dynamic type names of the
// object and the visitor.
//
//     void accept(IVisitor& v) override { detail::acceptAs<LongDatapoint, Datapoint>(*this, v); }
#ifndef ZELGENERAL_DATAPOINT_DETAIL_VISITORDISPATCH_H
#define ZELGENERAL_DATAPOINT_DETAIL_VISITORDISPATCH_H

#include "ZelGeneral/event/UnknownVisitorPolicies.h"
#include "ZelGeneral/event/Visitor.h"

namespace zel::datapoint::detail {

template <class... Classes>
struct VisitorChain;

template <>
struct VisitorChain<> {
    template <class Visited>
    static void visit(Visited& visited, zel::behavior::IVisitor& visitor)
    {
        zel::behavior::ExceptionalUnknownPolicy::onUnknownVisitor<void>(visited, visitor);
    }
};

template <class First, class... Rest>
struct VisitorChain<First, Rest...> {
    template <class Visited>
    static void visit(Visited& visited, zel::behavior::IVisitor& visitor)
    {
        if (auto* typed = dynamic_cast<zel::behavior::Visitor<First, void>*>(&visitor)) {
            typed->visit(visited);
            return;
        }
        VisitorChain<Rest...>::visit(visited, visitor);
    }
};

template <class... Classes, class Visited>
void acceptAs(Visited& visited, zel::behavior::IVisitor& visitor)
{
    VisitorChain<Classes...>::visit(visited, visitor);
}

template <class... Classes, class Visited>
void acceptConstAs(const Visited& visited, zel::behavior::IVisitor& visitor)
{
    VisitorChain<const Classes...>::visit(visited, visitor);
}

} // namespace zel::datapoint::detail

#endif

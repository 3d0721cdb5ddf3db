// Visitable<R, Policy>: the base of classes that accept visitors (namespace
// zel::behavior). A class implements both accept operations, usually with
// acceptImpl, which visits the object as a T when the visitor is a
// Visitor<T, R> and otherwise leaves the case to the Policy
// (UnknownVisitorPolicies.h):
//
//     void accept(IVisitor& v) override { acceptImpl(*this, v); }
//     void acceptConst(IVisitor& v) const override { acceptImpl(*this, v); }
//
// acceptConst looks for a Visitor<const T, R>, accept for a Visitor<T, R>.
#ifndef ZELGENERAL_EVENT_VISITABLE_H
#define ZELGENERAL_EVENT_VISITABLE_H

#include "ZelGeneral/event/UnknownVisitorPolicies.h"
#include "ZelGeneral/event/Visitor.h"

namespace zel::behavior {

template <class R = void, class Policy = DefaultUnknownPolicy>
class Visitable {
public:
    using ReturnType = R;

    virtual ~Visitable() = default;
    virtual R acceptConst(IVisitor& visitor) const = 0;
    virtual R accept(IVisitor& visitor) = 0;

protected:
    // T may be const: then the visitor must be a Visitor<const X, R>.
    template <class T>
    static R acceptImpl(T& visited, IVisitor& visitor)
    {
        if (auto* typed = dynamic_cast<Visitor<T, R>*>(&visitor)) {
            return typed->visit(visited);
        }
        return Policy::template onUnknownVisitor<R>(visited, visitor);
    }
};

} // namespace zel::behavior

#endif

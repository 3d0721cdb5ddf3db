// The visitors of the visitor mechanism (namespace zel::behavior).
//
// A visitor of several classes derives from one Visitor per class; IVisitor
// is a virtual base, so such a visitor still is one IVisitor:
//
//     class Printer : public zel::behavior::Visitor<const KeyEvent, void>,
//                     public zel::behavior::Visitor<const zel::events::Event, void> {
//         void visit(const KeyEvent& e) override;
//         void visit(const zel::events::Event& e) override;
//     };
//     event.acceptConst(printer);
//
// The visited object finds the matching Visitor by a run-time cast (see
// Visitable.h); the const form of accept looks for Visitor<const T, R>.
#ifndef ZELGENERAL_EVENT_VISITOR_H
#define ZELGENERAL_EVENT_VISITOR_H

namespace zel::behavior {

class IVisitor {
public:
    virtual ~IVisitor() = default;
};

template <class T, class R = void>
class Visitor : public virtual IVisitor {
public:
    virtual R visit(T& visited) = 0;
};

} // namespace zel::behavior

#endif

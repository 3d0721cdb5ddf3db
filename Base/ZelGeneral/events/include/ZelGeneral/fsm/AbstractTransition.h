// zel::fsm::AbstractTransition<I, Ev, Fsm>: the base of every transition. I is
// the transition interface, Ev the event type its action receives, Fsm the
// owner type (see AbstractFsmElement). Transitions override action; the
// default does nothing.
#ifndef ZELGENERAL_FSM_ABSTRACTTRANSITION_H
#define ZELGENERAL_FSM_ABSTRACTTRANSITION_H

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/AbstractFsmElement.h"
#include "ZelGeneral/fsm/detail/EventCast.h"

namespace zel::fsm {

template <class I, class Ev, class Fsm>
class AbstractTransition : public AbstractFsmElement<I, Fsm> {
public:
    AbstractTransition(const ZelString& name, Fsm* pFsm) : AbstractFsmElement<I, Fsm>(name, pFsm) {}

    // Calls action with the event seen as an Ev; an event that is not an Ev
    // throws IllegalStateException.
    void executeAction(const zel::events::Event& event) override { action(detail::eventAs<Ev>(event)); }

protected:
    virtual void action(const Ev& /*event*/) {}
};

} // namespace zel::fsm

#endif

// zel::fsm::InternalTransition<Ev, n, Fsm, Filter>: a guarded transition that
// only runs its action; the active states stay as they are (see
// AbstractGuardedTransition for n and Filter). The cyclic work of a state is
// typically an internal transition on an execute event.
#ifndef ZELGENERAL_FSM_INTERNALTRANSITION_H
#define ZELGENERAL_FSM_INTERNALTRANSITION_H

#include "ZelGeneral/fsm/AbstractGuardedTransition.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/ITransition.h"

namespace zel::fsm {

template <class Ev, int n = 0, class Fsm = IFsm,
          class Filter = zel::events::SingleInheritanceLookupFilterPolicy<const Ev, const zel::events::Event>>
class InternalTransition : public AbstractGuardedTransition<IInternalTransition, Ev, n, Fsm, Filter> {
    using Base = AbstractGuardedTransition<IInternalTransition, Ev, n, Fsm, Filter>;

public:
    // (name, owner), or (guard name, name, owner) with the built-in guard.
    using Base::Base;
};

} // namespace zel::fsm

#endif

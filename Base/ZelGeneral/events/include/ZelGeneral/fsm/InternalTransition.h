// zel::fsm::InternalTransition<Ev, n, Fsm, Filter>: a guarded transition that
// only runs its action; the active states stay as they are (see
// AbstractGuardedTransition for n and Filter). The cyclic work of a state is
// typically an internal transition on an execute event.
#ifndef ZELGENERAL_FSM_INTERNALTRANSITION_H
#define ZELGENERAL_FSM_INTERNALTRANSITION_H

#include <type_traits>

#include "ZelGeneral/fsm/AbstractGuardedTransition.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/ITransition.h"

namespace zel {
namespace fsm {

template <class Ev, int n = 0, class Fsm = IFsm,
          class Filter = zel::events::SingleInheritanceLookupFilterPolicy<const Ev, const zel::events::Event>>
class InternalTransition : public AbstractGuardedTransition<IInternalTransition, Ev, n, Fsm, Filter> {
    using Base = AbstractGuardedTransition<IInternalTransition, Ev, n, Fsm, Filter>;

public:
    template <int m = n, std::enable_if_t<m == 0, int> = 0>
    InternalTransition(const ZelString& name, Fsm* pFsm) : Base(name, pFsm)
    {
    }

    template <int m = n, std::enable_if_t<m == 1, int> = 0>
    InternalTransition(const ZelString& guardName, const ZelString& name, Fsm* pFsm) : Base(guardName, name, pFsm)
    {
    }
};

} // namespace fsm
} // namespace zel

#endif

// zel::fsm::ExternalTransition<Ev, n, Fsm, Filter>: a guarded transition that
// leaves its source state for a target state (see AbstractGuardedTransition
// for n and Filter). The source is the state whose addTransition took it.
//
//     class ToDrilling : public ExternalTransition<EvStart> {
//     public:
//         ToDrilling(IState* pTarget, IFsm* pFsm) : ExternalTransition("Idle -> Drilling", pTarget, pFsm) {}
//     protected:
//         void action(const EvStart& ev) override { ... }
//     };
#ifndef ZELGENERAL_FSM_EXTERNALTRANSITION_H
#define ZELGENERAL_FSM_EXTERNALTRANSITION_H

#include <type_traits>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/fsm/AbstractGuardedTransition.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/IState.h"
#include "ZelGeneral/fsm/ITransition.h"

namespace zel::fsm {

template <class Ev, int n = 0, class Fsm = IFsm,
          class Filter = zel::events::SingleInheritanceLookupFilterPolicy<const Ev, const zel::events::Event>>
class ExternalTransition : public AbstractGuardedTransition<IExternalTransition, Ev, n, Fsm, Filter> {
    using Base = AbstractGuardedTransition<IExternalTransition, Ev, n, Fsm, Filter>;

public:
    // A null target throws AssertNotNullFailure ("pState").
    template <int m = n, std::enable_if_t<m == 0, int> = 0>
    ExternalTransition(const ZelString& name, IState* pState, Fsm* pFsm) : Base(name, pFsm), m_pTarget(pState)
    {
        zel::assert::assertNotNull(pState, "pState", __FILE__, __LINE__);
    }

    template <int m = n, std::enable_if_t<m == 1, int> = 0>
    ExternalTransition(const ZelString& guardName, const ZelString& name, IState* pState, Fsm* pFsm)
        : Base(guardName, name, pFsm), m_pTarget(pState)
    {
        zel::assert::assertNotNull(pState, "pState", __FILE__, __LINE__);
    }

    IState* getTarget() const override { return m_pTarget; }

private:
    IState* m_pTarget;
};

} // namespace zel::fsm

#endif

// zel::fsm::InitialTransition<Fsm>: names the sub-state through which a
// composite state is entered ("Initial transition"). The machine only follows
// it to its target; it never runs its action.
//
//     pDrilling->setInitialTransition(fsm.addElement(new InitialTransition<>(pFeeding, &fsm)));
#ifndef ZELGENERAL_FSM_INITIALTRANSITION_H
#define ZELGENERAL_FSM_INITIALTRANSITION_H

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/AbstractTransition.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/IState.h"
#include "ZelGeneral/fsm/ITransition.h"

namespace zel::fsm {

template <class Fsm = IFsm>
class InitialTransition : public AbstractTransition<IInitialTransition, zel::events::Event, Fsm> {
public:
    // A null target throws AssertNotNullFailure ("pTarget").
    InitialTransition(IState* pTarget, Fsm* pFsm)
        : AbstractTransition<IInitialTransition, zel::events::Event, Fsm>("Initial transition", pFsm),
          m_pTarget(pTarget)
    {
        zel::assert::assertNotNull(pTarget, "pTarget", __FILE__, __LINE__);
    }

    IState* getTarget() const override { return m_pTarget; }

private:
    IState* m_pTarget;
};

} // namespace zel::fsm

#endif

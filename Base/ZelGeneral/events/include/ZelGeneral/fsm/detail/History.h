// zel::fsm::detail::History: a deep or shallow history pseudo-state of a
// state. It is only ever the target of a transition: its initial transition
// leads to the state it remembers, so the machine enters the owning state's
// subtree down to that state. It cannot be re-parented, renumbered or given
// histories of its own; those operations throw IllegalStateException.
#ifndef ZELGENERAL_FSM_DETAIL_HISTORY_H
#define ZELGENERAL_FSM_DETAIL_HISTORY_H

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/AbstractFsmElement.h"
#include "ZelGeneral/fsm/AbstractTransition.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/IState.h"
#include "ZelGeneral/fsm/ITransition.h"

namespace zel::fsm::detail {

class History : public AbstractFsmElement<IState, IFsm> {
public:
    // The initial transition of the pseudo-state ("Initial transition"),
    // leading to the remembered state.
    class Transition : public AbstractTransition<IInitialTransition, zel::events::Event, IFsm> {
    public:
        Transition();
        IState* getTarget() const override { return m_pTarget; }
        void setTarget(IState* pTarget) { m_pTarget = pTarget; }

    private:
        IState* m_pTarget = nullptr;
    };

    // pOwner: the state whose history this is; the history leads to it.
    History(const ZelString& name, IState* pOwner);

    IState* getSuperState() const override { return m_pSuperState; }
    void setSuperState(IState* pState) override;
    unsigned int getSubStateCount() const override { return 0; }
    IState* getSubState(unsigned int i) const override;
    unsigned int getExternalTransitionCount() const override { return 0; }
    IExternalTransition* getExternalTransition(unsigned int i) const override;
    unsigned int getInternalTransitionCount() const override { return 0; }
    IInternalTransition* getInternalTransition(unsigned int i) const override;
    IInitialTransition* getInitialTransition() const override;
    IState* getDeepHistory() override { return nullptr; }
    void setDeepHistory(IState* pState) override;
    IState* getShallowHistory() override { return nullptr; }
    void setShallowHistory(IState* pState) override;
    unsigned int getDeferredEventCount() const override { return 0; }
    const zel::util::TypeInfo& getDeferredEvent(unsigned int i) const override;
    unsigned int getDepth() const override { return m_depth; }
    void setDepth(unsigned int depth) override;
    bool isActive() const override { return true; }
    void enter(const zel::events::Event& /*event*/) override {}
    void exit(const zel::events::Event& /*event*/) override {}

    // The state the history leads to.
    IState* getTarget() const { return m_transition.getTarget(); }
    void setTarget(IState* pState) { m_transition.setTarget(pState); }
    // Kept by the owning state: its own depth plus 1.
    void setOwnerDepth(unsigned int ownerDepth) { m_depth = ownerDepth + 1; }

private:
    // Mutable: the machine reads it through the constant getter.
    mutable Transition m_transition;
    IState* m_pSuperState;
    unsigned int m_depth = 1;
};

} // namespace zel::fsm::detail

#endif

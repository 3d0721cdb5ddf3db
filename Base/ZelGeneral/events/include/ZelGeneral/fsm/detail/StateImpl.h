// zel::fsm::detail::StateImpl: what a State holds: its sub-states, the
// transitions that leave it, its initial transition, its two history
// pseudo-states, the event types it defers, its depth, its super state and
// its active flag. The lists point to elements they do not own.
#ifndef ZELGENERAL_FSM_DETAIL_STATEIMPL_H
#define ZELGENERAL_FSM_DETAIL_STATEIMPL_H

#include <vector>

#include "ZelBasic/TypeInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/fsm/IState.h"
#include "ZelGeneral/fsm/ITransition.h"
#include "ZelGeneral/fsm/detail/History.h"
#include "ZelGeneral/fsm/detail/IndexCheck.h"

namespace zel::fsm::detail {

class StateImpl {
public:
    // pOwner: the state; name: its name, from which the histories are named.
    // Both histories lead to the state itself.
    StateImpl(IState* pOwner, const ZelString& name);
    StateImpl(const StateImpl&) = delete;
    StateImpl& operator=(const StateImpl&) = delete;

    IState* getSuperState() const { return m_pSuperState; }
    // Stores the super state and renumbers the subtree below it.
    void setSuperState(IState* pState);
    unsigned int getDepth() const { return m_depth; }
    // Stores the depth and gives every sub-state (and both histories) the
    // depth plus 1.
    void setDepth(unsigned int depth);

    unsigned int getSubStateCount() const { return static_cast<unsigned int>(m_subStates.size()); }
    IState* getSubState(unsigned int i) const
    {
        checkIndex(kStateSource, 269, i, getSubStateCount());
        return m_subStates[i];
    }
    unsigned int getExternalTransitionCount() const { return static_cast<unsigned int>(m_externals.size()); }
    IExternalTransition* getExternalTransition(unsigned int i) const
    {
        checkIndex(kStateSource, 305, i, getExternalTransitionCount());
        return m_externals[i];
    }
    unsigned int getInternalTransitionCount() const { return static_cast<unsigned int>(m_internals.size()); }
    IInternalTransition* getInternalTransition(unsigned int i) const
    {
        checkIndex(kStateSource, 322, i, getInternalTransitionCount());
        return m_internals[i];
    }
    unsigned int getDeferredEventCount() const { return static_cast<unsigned int>(m_deferredEvents.size()); }
    const zel::util::TypeInfo& getDeferredEvent(unsigned int i) const
    {
        checkIndex(kStateSource, 368, i, getDeferredEventCount());
        return m_deferredEvents[i];
    }

    IInitialTransition* getInitialTransition() const { return m_pInitialTransition; }
    // Replaces the initial transition; null removes it.
    void setInitialTransition(IInitialTransition* pTransition) { m_pInitialTransition = pTransition; }

    IState* getDeepHistory() { return &m_deepHistory; }
    void setDeepHistory(IState* pState) { m_deepHistory.setTarget(pState); }
    IState* getShallowHistory() { return &m_shallowHistory; }
    void setShallowHistory(IState* pState) { m_shallowHistory.setTarget(pState); }

    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

    // Each appends unless the element is already listed, and answers whether
    // it appended. Null throws AssertNotNullFailure ("pSubState",
    // "pTransition"). An appended sub-state gets this state as super state.
    bool addSubState(IState* pSubState);
    bool addTransition(IExternalTransition* pTransition);
    bool addTransition(IInternalTransition* pTransition);
    // Events of this type, or derived from it, wait while the state is active.
    bool addDeferredEvent(const zel::util::TypeInfo& type);
    // Removes the sub-state from the list (its super state is left as is).
    bool removeSubState(IState* pSubState);

private:
    IState* m_pOwner;
    std::vector<zel::util::TypeInfo> m_deferredEvents;
    std::vector<IInternalTransition*> m_internals;
    std::vector<IExternalTransition*> m_externals;
    std::vector<IState*> m_subStates;
    unsigned int m_depth = 0;
    History m_deepHistory;
    History m_shallowHistory;
    IState* m_pSuperState = nullptr;
    IInitialTransition* m_pInitialTransition = nullptr;
    bool m_active = false;
};

} // namespace zel::fsm::detail

#endif

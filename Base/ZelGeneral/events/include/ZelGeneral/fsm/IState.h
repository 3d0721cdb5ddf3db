// zel::fsm::IState: a state of a hierarchical machine, or one of a state's
// history pseudo-states. A state has sub-states, the external and internal
// transitions that leave it, an initial transition, a deep and a shallow
// history, the event types it defers while active, and its depth in the
// tree (0 for the outermost state).
#ifndef ZELGENERAL_FSM_ISTATE_H
#define ZELGENERAL_FSM_ISTATE_H

#include "ZelBasic/TypeInfo.h"
#include "ZelGeneral/fsm/IFsmElement.h"

namespace zel {
namespace events {
class Event;
}

namespace fsm {

class IExternalTransition;
class IInitialTransition;
class IInternalTransition;

class IState : public IFsmElement {
public:
    // The enclosing state; null for the outermost state.
    virtual IState* getSuperState() const = 0;
    // Records the enclosing state and renumbers this state's subtree.
    virtual void setSuperState(IState* pState) = 0;

    virtual unsigned int getSubStateCount() const = 0;
    virtual IState* getSubState(unsigned int i) const = 0;
    virtual unsigned int getExternalTransitionCount() const = 0;
    virtual IExternalTransition* getExternalTransition(unsigned int i) const = 0;
    virtual unsigned int getInternalTransitionCount() const = 0;
    virtual IInternalTransition* getInternalTransition(unsigned int i) const = 0;
    // Null when the state has none.
    virtual IInitialTransition* getInitialTransition() const = 0;

    // The pseudo-state that leads to the innermost state last entered inside
    // this one, and the setter of that state.
    virtual IState* getDeepHistory() = 0;
    virtual void setDeepHistory(IState* pState) = 0;
    // The pseudo-state that leads to the sub-state through which this state
    // was last entered (the state itself when it has none).
    virtual IState* getShallowHistory() = 0;
    virtual void setShallowHistory(IState* pState) = 0;

    virtual unsigned int getDeferredEventCount() const = 0;
    virtual const zel::util::TypeInfo& getDeferredEvent(unsigned int i) const = 0;

    virtual unsigned int getDepth() const = 0;
    virtual void setDepth(unsigned int depth) = 0;

    virtual bool isActive() const = 0;
    // Marks the state active and runs its entry hook.
    virtual void enter(const zel::events::Event& event) = 0;
    // Marks the state inactive and runs its exit hook.
    virtual void exit(const zel::events::Event& event) = 0;
};

} // namespace fsm
} // namespace zel

#endif

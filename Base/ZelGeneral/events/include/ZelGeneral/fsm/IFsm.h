// zel::fsm::IFsm: a state machine as its states, transitions and data
// objects see it: its states and the dispatch of further events.
#ifndef ZELGENERAL_FSM_IFSM_H
#define ZELGENERAL_FSM_IFSM_H

#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/fsm/IFsmElement.h"

namespace zel::fsm {

class IState;

class IFsm : public IFsmElement, public zel::events::IEventDispatcher {
public:
    // The application's top state; null before one is set.
    virtual IState* getTopState() const = 0;
    // The innermost active state.
    virtual IState* getCurrentState() const = 0;
    // Whether the state is the current state or one of its super states.
    virtual bool isInState(const IState* pState) const = 0;
};

} // namespace zel::fsm

#endif

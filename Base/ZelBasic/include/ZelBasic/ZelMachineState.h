#ifndef ZELBASIC_ZELMACHINESTATE_H
#define ZELBASIC_ZELMACHINESTATE_H

#include <utility>

#include "ZelBasic/ZelState.h"

// The state base of a machine's hierarchical states. A state knows its
// Machine; the framework's entry, exit and setup become onEntry, onExit and
// link, which the machine's states override. A machine's own state base
// adds its stimuli and passes each one down the active sub-states with
// forward until a state handles it.
template <class Machine>
class ZelMachineState : public ZelState {
public:
    explicit ZelMachineState(Machine& fsm) : m_fsm(fsm) {}
    void entry() override { onEntry(); }
    void exit() override { onExit(); }
    void setup() override { link(); }

    virtual void onEntry() {}
    virtual void onExit() {}
    // Links the state into its machine; the default leaves it as it is.
    virtual void link() {}

    // The parent and the initial sub-state, for machines that link their
    // states from outside.
    void linkTo(ZelState* parent, ZelState* initialChild)
    {
        setParent(parent);
        setActiveChild(initialChild);
    }

protected:
    // Calls the stimulus with its arguments on the active sub-state, if
    // there is one. State is the machine's state base, which every sub-state
    // derives from.
    template <class State, class... Params, class... Args>
    void forward(void (State::*stimulus)(Params...), Args&&... args)
    {
        if (auto* child = static_cast<State*>(getActiveChild())) {
            (child->*stimulus)(std::forward<Args>(args)...);
        }
    }

    Machine& m_fsm;
};

#endif

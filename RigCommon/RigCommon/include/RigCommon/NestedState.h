// NestedState<Fsm, State>: the base of one machine's state class State
// (which derives from NestedState<Fsm, State>). Each state knows its
// machine (fsm()), sees its active child as a State (child()), is linked
// into the tree by its setup (link), and gives each of its signals the
// default of a state that does not handle it: passed on to the active
// child, when there is one (toChild).
//
//     class PumpState : public NestedState<PumpFsm, PumpState> {
//     public:
//         using NestedState::NestedState;
//         virtual void onCycle() { toChild(&PumpState::onCycle); }
//     };
#ifndef RIGCOMMON_NESTEDSTATE_H
#define RIGCOMMON_NESTEDSTATE_H

#include "ZelBasic/ZelState.h"

template <class Fsm, class State>
class NestedState : public ZelState {
public:
    explicit NestedState(Fsm& fsm) : m_fsm(fsm) {}

protected:
    Fsm& fsm() const { return m_fsm; }
    State* child() const { return static_cast<State*>(getActiveChild()); }
    void link(ZelState* parent, ZelState* initial)
    {
        setParent(parent);
        setActiveChild(initial);
    }
    void toChild(void (State::*signal)()) const
    {
        if (State* active = child()) {
            (active->*signal)();
        }
    }

private:
    Fsm& m_fsm;
};

#endif

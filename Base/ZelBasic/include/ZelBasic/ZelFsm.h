#ifndef ZELBASIC_ZELFSM_H
#define ZELBASIC_ZELFSM_H

#include "ZelBasic/ZelState.h"

#include <cstdint>

// The minimal hierarchical state machine over ZelState objects. Machines
// derive from it (or hold it), keep their states as members and decide in
// their own code when to change state.
//
// changeState (target) leaves the current state and its parents, innermost
// first, up to the nearest parent that is also a proper ancestor of target
// (or through the root when there is none), then enters the states on the
// path down to target, outermost first, and continues below target through
// the remembered active children. Consequences:
// - the current state is always left, even when it is the target (a
//   self-transition exits and re-enters it);
// - a transition to an ancestor of the current state leaves and re-enters
//   that ancestor; one to a sub-state of a state leaves and re-enters it;
// - each entered state is the current state while its entry runs.
// When an entry or exit operation changes the state itself, the outer
// transition ends there: the inner transition has the last word.
class ZelFsm {
public:
    ZelFsm() = default;
    ZelFsm(const ZelFsm&) = delete;
    ZelFsm& operator=(const ZelFsm&) = delete;

    // Performs a transition to target; a null target is a failed check and
    // changes nothing. Afterwards the current state is target or a
    // sub-state of it reached through active-child links.
    void changeState(ZelState* target);

    // The innermost current state; null before the first change.
    ZelState* getCurrentState() const { return m_current; }

private:
    ZelState* m_current = nullptr;
    std::uint32_t m_transitions = 0;
};

#endif

// zel::fsm::detail::validateStateTree: the check of an application's state
// tree when its machine is initialised. It throws IllegalStateException,
// naming the state, when
//   - an initial transition leads neither to its own state nor strictly into
//     that state's subtree (directly or through a history), so entering the
//     state would never end or would leave the subtree;
//   - a history leads outside the subtree of the state that owns it;
//   - a transition leads to a state outside the tree;
//   - a transition leads to the direct super state of its source and that
//     super state has no initial transition, so nothing would be entered.
#ifndef ZELGENERAL_FSM_DETAIL_STATETREEVALIDATOR_H
#define ZELGENERAL_FSM_DETAIL_STATETREEVALIDATOR_H

#include "ZelGeneral/fsm/IState.h"

namespace zel::fsm::detail {

void validateStateTree(IState* pTopState);

// The same fault found while the machine runs (a tree changed after
// initialisation): the states reached through the target's initial
// transitions do not lie inside the target.
[[noreturn]] void throwEntryLeavesTarget(const IState* pTarget);

} // namespace zel::fsm::detail

#endif

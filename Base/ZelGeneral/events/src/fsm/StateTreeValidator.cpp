#include "ZelGeneral/fsm/detail/StateTreeValidator.h"

#include <string>

#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/fsm/ITransition.h"
#include "ZelGeneral/fsm/detail/History.h"

namespace zel::fsm::detail {

namespace {

// Whether state lies in the subtree of root (root itself included).
bool isWithin(const IState* state, const IState* root)
{
    for (const IState* s = state; s != nullptr; s = s->getSuperState()) {
        if (s == root) {
            return true;
        }
    }
    return false;
}

// The state a transition target stands for: a history's owner.
const IState* ownerOf(const IState* target)
{
    return dynamic_cast<const History*>(target) != nullptr ? target->getSuperState() : target;
}

[[noreturn]] void reject(const IState* state, const char* problem)
{
    throw zel::exception::IllegalStateException(
        __FILE__, __LINE__, std::string("Invalid state '") + state->getName().c_str() + "': " + problem);
}

void checkHistory(IState* state, IState* history)
{
    const IState* remembered = history->getInitialTransition()->getTarget();
    if (remembered == nullptr || !isWithin(remembered, state)) {
        reject(state, "its history leads outside the state.");
    }
}

void checkInitialTransition(IState* state)
{
    const IInitialTransition* initial = state->getInitialTransition();
    if (initial == nullptr || initial->getTarget() == state) {
        return;
    }
    const IState* target = initial->getTarget();
    const History* history = dynamic_cast<const History*>(target);
    const IState* reached = history != nullptr ? history->getTarget() : target;
    if (reached == nullptr || reached == state || !isWithin(reached, state) ||
        !isWithin(ownerOf(target), state)) {
        reject(state, "its initial transition does not lead into the state.");
    }
}

void checkTransitions(IState* state, const IState* top)
{
    const unsigned int count = state->getExternalTransitionCount();
    for (unsigned int i = 0; i < count; ++i) {
        const IState* target = state->getExternalTransition(i)->getTarget();
        if (!isWithin(ownerOf(target), top)) {
            reject(state, "a transition leads outside the state tree.");
        }
        if (target == state->getSuperState() && target->getInitialTransition() == nullptr) {
            reject(state, "a transition leads to its super state, which has no initial transition.");
        }
    }
}

void validate(IState* state, const IState* top)
{
    checkHistory(state, state->getShallowHistory());
    checkHistory(state, state->getDeepHistory());
    checkInitialTransition(state);
    checkTransitions(state, top);
    const unsigned int count = state->getSubStateCount();
    for (unsigned int i = 0; i < count; ++i) {
        validate(state->getSubState(i), top);
    }
}

} // namespace

void throwEntryLeavesTarget(const IState* pTarget)
{
    reject(pTarget, "the states entered through it do not lie inside it.");
}

void validateStateTree(IState* pTopState)
{
    validate(pTopState, pTopState);
}

} // namespace zel::fsm::detail

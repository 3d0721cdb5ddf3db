/*
 * Keeps the structure of a state for its owner: substates, transitions, deferred event types and
 * two history pseudo states. Attaching a substate sets its super state, which in turn renews the
 * depth of everything below it. The add methods return false for a duplicate and leave the list as
 * it was.
 */
#include "ZelGeneral/fsm/detail/StateImpl.h"

#include <algorithm>

#include "ZelBasic/AssertionFailure.h"

namespace zel::fsm::detail {

namespace {

ZelString historyName(const ZelString& stateName, const char* suffix)
{
    ZelString name(stateName);
    name.append(suffix);
    return name;
}

// Compares addresses, so two distinct objects with equal contents both get in.
template <class T>
bool appendUnique(std::vector<T*>& list, T* element)
{
    if (std::find(list.begin(), list.end(), element) != list.end()) {
        return false;
    }
    list.push_back(element);
    return true;
}

} // namespace

StateImpl::StateImpl(IState* pOwner, const ZelString& name)
    : m_pOwner(pOwner),
      m_deepHistory(historyName(name, " - deep history"), pOwner),
      m_shallowHistory(historyName(name, " - shallow history"), pOwner)
{
}

// The depth is set through the owner, not on this object directly. A state without a parent gets
// 0, and one below a parent of depth 2 gets 3.
void StateImpl::setSuperState(IState* pState)
{
    m_pSuperState = pState;
    m_pOwner->setDepth(pState == nullptr ? 0 : pState->getDepth() + 1);
}

// Passes the new depth down recursively, so the substates must not form a cycle, or the recursion
// would not end.
void StateImpl::setDepth(unsigned int depth)
{
    m_depth = depth;
    for (IState* subState : m_subStates) {
        subState->setDepth(depth + 1);
    }
    m_deepHistory.setOwnerDepth(depth);
    m_shallowHistory.setOwnerDepth(depth);
}

bool StateImpl::addSubState(IState* pSubState)
{
    zel::assert::assertNotNull(pSubState, "pSubState", kStateSource, 249);
    if (!appendUnique(m_subStates, pSubState)) {
        return false;
    }
    // The parent is the owner, which is the state that others see. This is reached only for a new
    // substate, so a duplicate changes no depth.
    pSubState->setSuperState(m_pOwner);
    return true;
}

bool StateImpl::addTransition(IExternalTransition* pTransition)
{
    zel::assert::assertNotNull(pTransition, "pTransition", kStateSource, 294);
    return appendUnique(m_externals, pTransition);
}

bool StateImpl::addTransition(IInternalTransition* pTransition)
{
    zel::assert::assertNotNull(pTransition, "pTransition", kStateSource, 311);
    return appendUnique(m_internals, pTransition);
}

bool StateImpl::addDeferredEvent(const zel::util::TypeInfo& type)
{
    if (std::find(m_deferredEvents.begin(), m_deferredEvents.end(), type) != m_deferredEvents.end()) {
        return false;
    }
    m_deferredEvents.push_back(type);
    return true;
}

// Removes only the list entry; the substate keeps its super state and depth.
bool StateImpl::removeSubState(IState* pSubState)
{
    const auto found = std::find(m_subStates.begin(), m_subStates.end(), pSubState);
    if (found == m_subStates.end()) {
        return false;
    }
    m_subStates.erase(found);
    return true;
}

} // namespace zel::fsm::detail

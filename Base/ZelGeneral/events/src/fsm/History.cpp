/*
 * Implements a pseudo state that offers a single initial transition, aimed at its owner to begin
 * with. It has no substates, no other transitions and no deferred events, so those getters return
 * null or throw. The setters for super state, depth and history throw too.
 */
#include "ZelGeneral/fsm/detail/History.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/fsm/detail/IndexCheck.h"

namespace zel::fsm::detail {

namespace {

// Reports index 0 against the bounds 0 and 0, whatever index the caller passed.
[[noreturn]] void throwNoIndex(int line)
{
    throw zel::assert::AssertIndexWithinBoundsFailure<int>(kStateSource, line, "i", 0, 0, 0);
}

} // namespace

History::Transition::Transition()
    : AbstractTransition<IInitialTransition, zel::events::Event, IFsm>("Initial transition", nullptr)
{
}

History::History(const ZelString& name, IState* pOwner)
    : AbstractFsmElement<IState, IFsm>(name, nullptr), m_pSuperState(pOwner)
{
    m_transition.setTarget(pOwner);
}

void History::setSuperState(IState* /*pState*/)
{
    throw zel::exception::IllegalStateException(kStateSource, 89,
                                                "Cannot not set super state of a History pseudo state.");
}

// Returns null here, while the transition getters below throw for the same kind of request.
IState* History::getSubState(unsigned int /*i*/) const
{
    return nullptr;
}

IExternalTransition* History::getExternalTransition(unsigned int /*i*/) const
{
    throwNoIndex(101);
}

IInternalTransition* History::getInternalTransition(unsigned int /*i*/) const
{
    throwNoIndex(109);
}

// The pointer is not const, so the transition can be given another target even through a const
// History.
IInitialTransition* History::getInitialTransition() const
{
    return &m_transition;
}

void History::setDeepHistory(IState* /*pState*/)
{
    throw zel::exception::IllegalStateException(kStateSource, 119, "Cannot not set history of History pseudo state.");
}

void History::setShallowHistory(IState* /*pState*/)
{
    throw zel::exception::IllegalStateException(kStateSource, 129, "Cannot not set history of History pseudo state.");
}

const zel::util::TypeInfo& History::getDeferredEvent(unsigned int /*i*/) const
{
    throwNoIndex(137);
}

// The depth follows the owner instead: StateImpl::setDepth passes it on through setOwnerDepth.
void History::setDepth(unsigned int /*depth*/)
{
    throw zel::exception::IllegalStateException(kStateSource, 77, "Cannot not set depth of a History pseudo state.");
}

} // namespace zel::fsm::detail

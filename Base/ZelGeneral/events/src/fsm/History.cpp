#include "ZelGeneral/fsm/detail/History.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"

namespace zel::fsm::detail {

namespace {

[[noreturn]] void throwNoIndex(int line)
{
    throw zel::assert::AssertIndexWithinBoundsFailure<int>(__FILE__, line, "i", 0, 0, 0);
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
    throw zel::exception::IllegalStateException(__FILE__, __LINE__,
                                                "Cannot not set super state of a History pseudo state.");
}

IState* History::getSubState(unsigned int /*i*/) const
{
    return nullptr;
}

IExternalTransition* History::getExternalTransition(unsigned int /*i*/) const
{
    throwNoIndex(__LINE__);
}

IInternalTransition* History::getInternalTransition(unsigned int /*i*/) const
{
    throwNoIndex(__LINE__);
}

IInitialTransition* History::getInitialTransition() const
{
    return &m_transition;
}

void History::setDeepHistory(IState* /*pState*/)
{
    throw zel::exception::IllegalStateException(__FILE__, __LINE__, "Cannot not set history of History pseudo state.");
}

void History::setShallowHistory(IState* /*pState*/)
{
    throw zel::exception::IllegalStateException(__FILE__, __LINE__, "Cannot not set history of History pseudo state.");
}

const zel::util::TypeInfo& History::getDeferredEvent(unsigned int /*i*/) const
{
    throwNoIndex(__LINE__);
}

void History::setDepth(unsigned int /*depth*/)
{
    throw zel::exception::IllegalStateException(__FILE__, __LINE__, "Cannot not set depth of a History pseudo state.");
}

} // namespace zel::fsm::detail

/*
 * Throws the exception for an event that does not match a transition's event type.
 */
#include "ZelGeneral/fsm/detail/EventCast.h"

#include "ZelBasic/Exceptions.h"

namespace zel::fsm::detail {

void throwEventTypeMismatch()
{
    throw zel::exception::IllegalStateException(__FILE__, __LINE__, "Event is not of the transition's event type.");
}

} // namespace zel::fsm::detail

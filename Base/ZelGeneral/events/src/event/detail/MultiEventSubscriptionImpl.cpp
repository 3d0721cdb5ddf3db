#include "ZelGeneral/event/detail/MultiEventSubscriptionImpl.h"

#include "ZelGeneral/event/Event.h"

namespace zel {
namespace events {
namespace detail {

bool MultiEventSubscriptionImpl::matches(const Event& event)
{
    for (const zel::util::TypeInfo& type : m_types) {
        if (event.inheritanceDistance(type) != -1) {
            return true;
        }
    }
    return false;
}

} // namespace detail
} // namespace events
} // namespace zel

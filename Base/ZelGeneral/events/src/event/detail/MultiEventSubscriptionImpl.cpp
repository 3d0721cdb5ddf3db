#include "ZelGeneral/event/detail/MultiEventSubscriptionImpl.h"

#include "ZelGeneral/event/Event.h"

namespace zel::events::detail {

bool MultiEventSubscriptionImpl::matches(const Event& event)
{
    for (const zel::util::TypeInfo& type : m_types) {
        if (event.inheritanceDistance(type) != -1) {
            return true;
        }
    }
    return false;
}

} // namespace zel::events::detail

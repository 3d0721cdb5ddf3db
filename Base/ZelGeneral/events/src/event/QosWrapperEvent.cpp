#include "ZelGeneral/event/QosWrapperEvent.h"

namespace zel::events::detail {

QosWrapperEvent::~QosWrapperEvent() = default;

} // namespace zel::events::detail

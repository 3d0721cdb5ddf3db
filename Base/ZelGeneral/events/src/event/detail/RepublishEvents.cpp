#include "ZelGeneral/event/detail/RepublishEvents.h"

namespace zel::events::detail {

AddRepublishFilterEvent::~AddRepublishFilterEvent() = default;
PushEventEvent::~PushEventEvent() = default;
RepublishEvent::~RepublishEvent() = default;
RepublishDoneEvent::~RepublishDoneEvent() = default;

} // namespace zel::events::detail

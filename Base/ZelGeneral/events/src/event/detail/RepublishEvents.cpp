#include "ZelGeneral/event/detail/RepublishEvents.h"

namespace zel {
namespace events {
namespace detail {

AddRepublishFilterEvent::~AddRepublishFilterEvent() = default;
PushEventEvent::~PushEventEvent() = default;
RepublishEvent::~RepublishEvent() = default;
RepublishDoneEvent::~RepublishDoneEvent() = default;

} // namespace detail
} // namespace events
} // namespace zel

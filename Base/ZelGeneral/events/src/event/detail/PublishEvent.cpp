#include "ZelGeneral/event/detail/PublishEvent.h"

namespace zel::events::detail {

PublishEvent::~PublishEvent() = default;

} // namespace zel::events::detail

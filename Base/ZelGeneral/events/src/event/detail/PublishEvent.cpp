#include "ZelGeneral/event/detail/PublishEvent.h"

namespace zel {
namespace events {
namespace detail {

PublishEvent::~PublishEvent() = default;

} // namespace detail
} // namespace events
} // namespace zel

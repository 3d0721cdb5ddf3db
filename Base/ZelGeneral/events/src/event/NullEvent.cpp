#include "ZelGeneral/event/detail/NullEvent.h"

namespace zel::events::detail {

namespace {
// The shared instance exists before main.
[[maybe_unused]] const bool kNullEventBuilt = static_cast<bool>(NullEvent::prototype());
} // namespace

} // namespace zel::events::detail

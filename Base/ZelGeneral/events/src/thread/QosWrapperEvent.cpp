#include "ZelGeneral/thread/QosWrapperEvent.h"

namespace zel {
namespace events {
namespace detail {

QosWrapperEvent::~QosWrapperEvent() = default;

} // namespace detail
} // namespace events
} // namespace zel

#include "ZelGeneral/can/CanLogDumpEvent.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::can::CanLogDumpEvent)

namespace zel {
namespace can {

CanLogDumpEvent::~CanLogDumpEvent() = default;

} // namespace can
} // namespace zel

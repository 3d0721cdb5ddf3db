#include "ZelGeneral/can/CanLogDumpEvent.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::can::CanLogDumpEvent)

namespace zel::can {

CanLogDumpEvent::~CanLogDumpEvent() = default;

} // namespace zel::can

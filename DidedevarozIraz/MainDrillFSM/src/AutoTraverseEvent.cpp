#include "MainDrillFSM/AutoTraverseEvent.h"

BOOST_CLASS_EXPORT_IMPLEMENT(rb::autoTraverse::AutoTraverseEvent)

namespace rb {
namespace autoTraverse {

AutoTraverseEvent::~AutoTraverseEvent() = default;

} // namespace autoTraverse
} // namespace rb

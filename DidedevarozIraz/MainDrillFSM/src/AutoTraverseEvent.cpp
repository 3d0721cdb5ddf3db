/*
 * Registers AutoTraverseEvent for export with Boost serialization and defines its destructor.
 */
#include "MainDrillFSM/AutoTraverseEvent.h"

BOOST_CLASS_EXPORT_IMPLEMENT(rb::autoTraverse::AutoTraverseEvent)

namespace rb::autoTraverse {

AutoTraverseEvent::~AutoTraverseEvent() = default;

} // namespace rb::autoTraverse

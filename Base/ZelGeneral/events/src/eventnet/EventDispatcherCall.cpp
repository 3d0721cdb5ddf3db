/*
 * Registers the dispatcher request and reply types with Boost.Serialization for export.
 */
#include "ZelGeneral/eventnet/EventDispatcherCall.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::detail::EventDispatcherRequestD)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::detail::EventDispatcherReplyD)

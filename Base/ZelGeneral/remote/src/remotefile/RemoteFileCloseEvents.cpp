#include "ZelGeneral/remotefile/RemoteFileCloseEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileCloseReqEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileCloseRspEvent)

namespace zel::remotefile {

RemoteFileCloseRspEvent::RemoteFileCloseRspEvent() : Event(events::kDefaultEventPriority, 0) {}

RemoteFileCloseRspEvent::~RemoteFileCloseRspEvent() = default;

} // namespace zel::remotefile

#include "ZelGeneral/remotefile/RemoteFileGetFileSizeEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileGetFileSizeReqEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileGetFileSizeRspEvent)

namespace zel::remotefile {

RemoteFileGetFileSizeRspEvent::RemoteFileGetFileSizeRspEvent() : Event(events::kDefaultEventPriority, 0), m_fileSize(0)
{}

RemoteFileGetFileSizeRspEvent::RemoteFileGetFileSizeRspEvent(const std::int32_t& fileSize)
    : Event(events::kDefaultEventPriority, 0), m_fileSize(fileSize)
{}

RemoteFileGetFileSizeRspEvent::~RemoteFileGetFileSizeRspEvent() = default;

} // namespace zel::remotefile

#include "ZelGeneral/remotefile/RemoteFileEraseEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileEraseReqEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileEraseRspEvent)

namespace zel {
namespace remotefile {

RemoteFileEraseReqEvent::RemoteFileEraseReqEvent() : Event(events::kDefaultEventPriority, 0) {}

RemoteFileEraseReqEvent::RemoteFileEraseReqEvent(const ZelFileInfo& fileInfo)
    : Event(events::kDefaultEventPriority, 0), m_fileInfo(fileInfo)
{}

RemoteFileEraseReqEvent::~RemoteFileEraseReqEvent() = default;

RemoteFileEraseRspEvent::RemoteFileEraseRspEvent() : Event(events::kDefaultEventPriority, 0), m_result(false) {}

RemoteFileEraseRspEvent::RemoteFileEraseRspEvent(bool result)
    : Event(events::kDefaultEventPriority, 0), m_result(result)
{}

RemoteFileEraseRspEvent::~RemoteFileEraseRspEvent() = default;

} // namespace remotefile
} // namespace zel

#include "ZelGeneral/remotefile/RemoteFileOpenEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileOpenReqEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileOpenRspEvent)

namespace zel {
namespace remotefile {

RemoteFileOpenReqEvent::RemoteFileOpenReqEvent() : Event(events::kDefaultEventPriority, 0), m_openMode(0) {}

RemoteFileOpenReqEvent::RemoteFileOpenReqEvent(const ZelFileInfo& fileInfo, const unsigned& openMode)
    : Event(events::kDefaultEventPriority, 0), m_fileInfo(fileInfo), m_openMode(openMode)
{}

RemoteFileOpenReqEvent::~RemoteFileOpenReqEvent() = default;

RemoteFileOpenRspEvent::RemoteFileOpenRspEvent() : Event(events::kDefaultEventPriority, 0), m_fileHandle(0) {}

RemoteFileOpenRspEvent::RemoteFileOpenRspEvent(std::uint32_t fileHandle)
    : Event(events::kDefaultEventPriority, 0), m_fileHandle(fileHandle)
{}

RemoteFileOpenRspEvent::~RemoteFileOpenRspEvent() = default;

} // namespace remotefile
} // namespace zel

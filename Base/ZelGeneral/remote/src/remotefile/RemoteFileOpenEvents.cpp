#include "ZelGeneral/remotefile/RemoteFileOpenEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileOpenReqEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileOpenRspEvent)

namespace zel::remotefile {

RemoteFileOpenReqEvent::RemoteFileOpenReqEvent() : Event(events::kDefaultEventPriority, 0), m_openMode(0) {}

RemoteFileOpenReqEvent::RemoteFileOpenReqEvent(const ZelFileInfo& fileInfo, const unsigned& openMode)
    : Event(events::kDefaultEventPriority, 0), m_fileInfo(fileInfo), m_openMode(openMode)
{}

RemoteFileOpenReqEvent::~RemoteFileOpenReqEvent() = default;

} // namespace zel::remotefile

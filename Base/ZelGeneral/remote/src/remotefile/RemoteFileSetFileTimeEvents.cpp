#include "ZelGeneral/remotefile/RemoteFileSetFileTimeEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileSetFileTimeReqEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileSetFileTimeRspEvent)

namespace zel::remotefile {

namespace {

ZelSystemTime setFileTimeOf(const ZelSystemTime* time)
{
    return time != nullptr ? *time : ZelSystemTime();
}

} // namespace

RemoteFileSetFileTimeReqEvent::RemoteFileSetFileTimeReqEvent() : Event(events::kDefaultEventPriority, 0) {}

RemoteFileSetFileTimeReqEvent::RemoteFileSetFileTimeReqEvent(const ZelFileInfo& fileInfo, const ZelSystemTime* creation,
                                                             const ZelSystemTime* lastAccess,
                                                             const ZelSystemTime* lastWrite)
    : Event(events::kDefaultEventPriority, 0), m_fileInfo(fileInfo), m_creationTime(setFileTimeOf(creation)),
      m_lastAccessTime(setFileTimeOf(lastAccess)), m_lastWriteTime(setFileTimeOf(lastWrite))
{}

RemoteFileSetFileTimeReqEvent::~RemoteFileSetFileTimeReqEvent() = default;

} // namespace zel::remotefile

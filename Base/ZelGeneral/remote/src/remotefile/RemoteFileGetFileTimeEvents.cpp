#include "ZelGeneral/remotefile/RemoteFileGetFileTimeEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileGetFileTimeReqEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileGetFileTimeRspEvent)

namespace zel::remotefile {

namespace {

void copyTime(const ZelSystemTime& time, ZelSystemTime* out)
{
    if (out != nullptr) {
        *out = time;
    }
}

ZelSystemTime getFileTimeOf(const ZelSystemTime* time)
{
    return time != nullptr ? *time : ZelSystemTime();
}

} // namespace

RemoteFileGetFileTimeRspEvent::RemoteFileGetFileTimeRspEvent() : Event(events::kDefaultEventPriority, 0) {}

RemoteFileGetFileTimeRspEvent::RemoteFileGetFileTimeRspEvent(const ZelSystemTime* creation,
                                                             const ZelSystemTime* lastAccess,
                                                             const ZelSystemTime* lastWrite)
    : Event(events::kDefaultEventPriority, 0), m_creationTime(getFileTimeOf(creation)), m_lastAccessTime(getFileTimeOf(lastAccess)),
      m_lastWriteTime(getFileTimeOf(lastWrite))
{}

RemoteFileGetFileTimeRspEvent::~RemoteFileGetFileTimeRspEvent() = default;

void RemoteFileGetFileTimeRspEvent::getFileTimes(ZelSystemTime* creation, ZelSystemTime* lastAccess,
                                                 ZelSystemTime* lastWrite) const
{
    copyTime(m_creationTime, creation);
    copyTime(m_lastAccessTime, lastAccess);
    copyTime(m_lastWriteTime, lastWrite);
}

} // namespace zel::remotefile

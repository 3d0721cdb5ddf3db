#include "ZelGeneral/remotefile/RemoteDirCreateEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteDirCreateReqEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteDirCreateRspEvent)

namespace zel::remotefile {

RemoteDirCreateReqEvent::RemoteDirCreateReqEvent() : Event(events::kDefaultEventPriority, 0), m_recursive(false) {}

RemoteDirCreateReqEvent::RemoteDirCreateReqEvent(const ZelFileInfo& fileInfo, bool recursive)
    : Event(events::kDefaultEventPriority, 0), m_fileInfo(fileInfo), m_recursive(recursive)
{}

RemoteDirCreateReqEvent::~RemoteDirCreateReqEvent() = default;

} // namespace zel::remotefile

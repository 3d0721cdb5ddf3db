#include "ZelGeneral/remotefile/RemoteFileCloseEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileCloseReqEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileCloseRspEvent)

namespace zel {
namespace remotefile {

RemoteFileCloseReqEvent::RemoteFileCloseReqEvent() : Event(events::kDefaultEventPriority, 0), m_fileHandle(0) {}

RemoteFileCloseReqEvent::RemoteFileCloseReqEvent(std::uint32_t fileHandle)
    : Event(events::kDefaultEventPriority, 0), m_fileHandle(fileHandle)
{}

RemoteFileCloseReqEvent::~RemoteFileCloseReqEvent() = default;

RemoteFileCloseRspEvent::RemoteFileCloseRspEvent() : Event(events::kDefaultEventPriority, 0) {}

RemoteFileCloseRspEvent::~RemoteFileCloseRspEvent() = default;

} // namespace remotefile
} // namespace zel

#include "ZelGeneral/remotefile/RemoteFileReadEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileReadReqEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileReadRspEvent)

namespace zel::remotefile {

RemoteFileReadReqEvent::RemoteFileReadReqEvent() : Event(events::kDefaultEventPriority, 0), m_fileHandle(0), m_size(0)
{}

RemoteFileReadReqEvent::RemoteFileReadReqEvent(std::uint32_t fileHandle, const std::int32_t& size)
    : Event(events::kDefaultEventPriority, 0), m_fileHandle(fileHandle), m_size(size)
{}

RemoteFileReadReqEvent::~RemoteFileReadReqEvent() = default;

RemoteFileReadRspEvent::RemoteFileReadRspEvent() : Event(events::kDefaultEventPriority, 0), m_length(0) {}

RemoteFileReadRspEvent::RemoteFileReadRspEvent(const unsigned char* data, const std::int32_t& length)
    : Event(events::kDefaultEventPriority, 0), m_cvec(copyOf(data, length)),
      m_length(static_cast<std::int32_t>(m_cvec.size()))
{}

RemoteFileReadRspEvent::~RemoteFileReadRspEvent() = default;

const unsigned char* RemoteFileReadRspEvent::getData() const
{
    return dataOf(m_cvec, m_length);
}

} // namespace zel::remotefile

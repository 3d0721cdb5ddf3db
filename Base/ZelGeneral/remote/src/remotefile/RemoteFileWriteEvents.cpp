#include "ZelGeneral/remotefile/RemoteFileWriteEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileWriteReqEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileWriteRspEvent)

namespace zel::remotefile {

RemoteFileWriteReqEvent::RemoteFileWriteReqEvent()
    : Event(events::kDefaultEventPriority, 0), m_fileHandle(0), m_length(0)
{}

RemoteFileWriteReqEvent::RemoteFileWriteReqEvent(std::uint32_t fileHandle, const unsigned char* data,
                                                 const std::int32_t& length)
    : Event(events::kDefaultEventPriority, 0), m_fileHandle(fileHandle), m_charVector(copyOf(data, length)),
      m_length(static_cast<std::int32_t>(m_charVector.size()))
{}

RemoteFileWriteReqEvent::~RemoteFileWriteReqEvent() = default;

const unsigned char* RemoteFileWriteReqEvent::getData() const
{
    return dataOf(m_charVector, m_length);
}

RemoteFileWriteRspEvent::RemoteFileWriteRspEvent() : Event(events::kDefaultEventPriority, 0), m_bytesWritten(0) {}

RemoteFileWriteRspEvent::RemoteFileWriteRspEvent(const std::int32_t& bytesWritten)
    : Event(events::kDefaultEventPriority, 0), m_bytesWritten(bytesWritten)
{}

RemoteFileWriteRspEvent::~RemoteFileWriteRspEvent() = default;

} // namespace zel::remotefile

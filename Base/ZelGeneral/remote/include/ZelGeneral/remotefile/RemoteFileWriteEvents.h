// The request and response events of a remote file write, sent to the node
// that holds the file and answered by it (class version 0, after the Event
// part the items below in this order):
//   RemoteFileWriteReqEvent          "{53308EC8-BD2D-42c6-B46D-8B9D603FA043}"
//   RemoteFileWriteRspEvent          "{7B68F004-8053-44b3-B8CE-CEDBA80E4427}"
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILEWRITEEVENTS_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILEWRITEEVENTS_H

#include <cstdint>
#include <vector>

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/vector.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/remotefile/RemoteFileByteBlock.h"

namespace zel::remotefile {

// RemoteFileWriteReqEvent: bytes to write at the position the open file has reached.
// Written after the Event part: handle (32 bits), byte block, length (32 bits).
class RemoteFileWriteReqEvent : public events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoteFileWriteReqEvent, events::Event)
public:
    RemoteFileWriteReqEvent();
    RemoteFileWriteReqEvent(std::uint32_t fileHandle, const unsigned char* data, const std::int32_t& length);
    RemoteFileWriteReqEvent(const RemoteFileWriteReqEvent& other) = default;
    ~RemoteFileWriteReqEvent() override;

    std::uint32_t getFileHandle() const { return m_fileHandle; }
    // The first byte, null when there are none.
    const unsigned char* getData() const;
    std::int32_t getLength() const { return m_length; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<events::Event>(*this);
        ar & boost::serialization::make_nvp("m_fileHandle", m_fileHandle);
        ar & boost::serialization::make_nvp("m_charVector", m_charVector);
        ar & boost::serialization::make_nvp("m_length", m_length);
        checkLength(m_charVector, m_length);
    }

private:
    std::uint32_t m_fileHandle;
    std::vector<unsigned char> m_charVector;
    std::int32_t m_length;
};

// RemoteFileWriteRspEvent: the number of bytes written, 0 on failure or for a handle that is not open.
// Written after the Event part: bytes written (32 bits).
class RemoteFileWriteRspEvent : public events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoteFileWriteRspEvent, events::Event)
public:
    RemoteFileWriteRspEvent();
    explicit RemoteFileWriteRspEvent(const std::int32_t& bytesWritten);
    RemoteFileWriteRspEvent(const RemoteFileWriteRspEvent& other) = default;
    ~RemoteFileWriteRspEvent() override;

    std::int32_t getBytesWritten() const { return m_bytesWritten; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<events::Event>(*this);
        ar & boost::serialization::make_nvp("m_bytesWritten", m_bytesWritten);
    }

private:
    std::int32_t m_bytesWritten;
};

} // namespace zel::remotefile

BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileWriteReqEvent, "{53308EC8-BD2D-42c6-B46D-8B9D603FA043}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileWriteRspEvent, "{7B68F004-8053-44b3-B8CE-CEDBA80E4427}")

#endif

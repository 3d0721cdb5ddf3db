// The request and response events of a remote file read, sent to the node
// that holds the file and answered by it (class version 0, after the Event
// part the items below in this order):
//   RemoteFileReadReqEvent           "{89D6C3F1-5A70-4bfc-8976-B3E8B6AC2428}"
//   RemoteFileReadRspEvent           "{B56E0641-8D8A-4cbc-B55C-417035655B6C}"
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILEREADEVENTS_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILEREADEVENTS_H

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

// RemoteFileReadReqEvent: asks for up to size bytes from the position the open file has reached.
// Written after the Event part: handle (32 bits), size (32 bits).
class RemoteFileReadReqEvent : public events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoteFileReadReqEvent, events::Event)
public:
    RemoteFileReadReqEvent();
    RemoteFileReadReqEvent(std::uint32_t fileHandle, const std::int32_t& size);
    RemoteFileReadReqEvent(const RemoteFileReadReqEvent& other) = default;
    ~RemoteFileReadReqEvent() override;

    std::uint32_t getFileHandle() const { return m_fileHandle; }
    std::int32_t getSize() const { return m_size; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<events::Event>(*this);
        ar & boost::serialization::make_nvp("m_fileHandle", m_fileHandle);
        ar & boost::serialization::make_nvp("m_size", m_size);
    }

private:
    std::uint32_t m_fileHandle;
    std::int32_t m_size;
};

// RemoteFileReadRspEvent: the bytes read (none at the end of the file, on failure or for a handle that is not open).
// Written after the Event part: byte block, length (32 bits).
class RemoteFileReadRspEvent : public events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoteFileReadRspEvent, events::Event)
public:
    RemoteFileReadRspEvent();
    RemoteFileReadRspEvent(const unsigned char* data, const std::int32_t& length);
    RemoteFileReadRspEvent(const RemoteFileReadRspEvent& other) = default;
    ~RemoteFileReadRspEvent() override;

    // The first byte, null when there are none.
    const unsigned char* getData() const;
    std::int32_t getLength() const { return m_length; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<events::Event>(*this);
        ar & boost::serialization::make_nvp("m_cvec", m_cvec);
        ar & boost::serialization::make_nvp("m_length", m_length);
        checkLength(m_cvec, m_length);
    }

private:
    std::vector<unsigned char> m_cvec;
    std::int32_t m_length;
};

} // namespace zel::remotefile

BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileReadReqEvent, "{89D6C3F1-5A70-4bfc-8976-B3E8B6AC2428}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileReadRspEvent, "{B56E0641-8D8A-4cbc-B55C-417035655B6C}")

#endif

// The request and response events of a remote file size, sent to the node
// that holds the file and answered by it (class version 0, after the Event
// part the items below in this order):
//   RemoteFileGetFileSizeReqEvent    "{F8C8CEF5-4804-42c8-8A28-F3E65ACB3988}"
//   RemoteFileGetFileSizeRspEvent    "{056A3B1D-4747-4745-BE1F-CAA349AE0EFC}"
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILEGETFILESIZEEVENTS_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILEGETFILESIZEEVENTS_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/nvp.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/remotefile/RemoteFileCommonEvents.h"
#include "ZelGeneral/remotefile/RemoteFileWireForms.h"

namespace zel::remotefile {

// RemoteFileGetFileSizeReqEvent: asks for the size of a file.
using RemoteFileGetFileSizeReqEvent = RemoteFileNamingReqEvent<call::GetFileSize>;

// RemoteFileGetFileSizeRspEvent: the size in bytes, 0 when the file cannot be opened.
// Written after the Event part: size (32 bits).
class RemoteFileGetFileSizeRspEvent : public events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoteFileGetFileSizeRspEvent, events::Event)
public:
    RemoteFileGetFileSizeRspEvent();
    explicit RemoteFileGetFileSizeRspEvent(const std::int32_t& fileSize);
    RemoteFileGetFileSizeRspEvent(const RemoteFileGetFileSizeRspEvent& other) = default;
    ~RemoteFileGetFileSizeRspEvent() override;

    std::int32_t getFileSize() const { return m_fileSize; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<events::Event>(*this);
        ar & boost::serialization::make_nvp("m_fileSize", m_fileSize);
    }

private:
    std::int32_t m_fileSize;
};

} // namespace zel::remotefile

BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileGetFileSizeReqEvent, "{F8C8CEF5-4804-42c8-8A28-F3E65ACB3988}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileGetFileSizeRspEvent, "{056A3B1D-4747-4745-BE1F-CAA349AE0EFC}")

#endif

// The request and response events of a remote file erase, sent to the node
// that holds the file and answered by it (class version 0, after the Event
// part the items below in this order):
//   RemoteFileEraseReqEvent          "{7BAC2B74-0D22-4667-B9C8-5A4ED1083F18}"
//   RemoteFileEraseRspEvent          "{43FA30BA-6EBB-4bb7-B67C-D9BBCE99B1AB}"
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILEERASEEVENTS_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILEERASEEVENTS_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/nvp.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/remotefile/RemoteFileWireForms.h"

namespace zel {
namespace remotefile {

// RemoteFileEraseReqEvent: asks the serving node to delete a file.
// Written after the Event part: file description.
class RemoteFileEraseReqEvent : public events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoteFileEraseReqEvent, events::Event)
public:
    RemoteFileEraseReqEvent();
    explicit RemoteFileEraseReqEvent(const ZelFileInfo& fileInfo);
    RemoteFileEraseReqEvent(const RemoteFileEraseReqEvent& other) = default;
    ~RemoteFileEraseReqEvent() override;

    const ZelFileInfo& getFileInfo() const { return m_fileInfo; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<events::Event>(*this);
        wire::io(ar, m_fileInfo);
    }

private:
    ZelFileInfo m_fileInfo;
};

// RemoteFileEraseRspEvent: true when the file was deleted.
// Written after the Event part: result (1 byte).
class RemoteFileEraseRspEvent : public events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoteFileEraseRspEvent, events::Event)
public:
    RemoteFileEraseRspEvent();
    explicit RemoteFileEraseRspEvent(bool result);
    RemoteFileEraseRspEvent(const RemoteFileEraseRspEvent& other) = default;
    ~RemoteFileEraseRspEvent() override;

    bool getResult() const { return m_result; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<events::Event>(*this);
        ar & boost::serialization::make_nvp("m_result", m_result);
    }

private:
    bool m_result;
};

} // namespace remotefile
} // namespace zel

BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileEraseReqEvent, "{7BAC2B74-0D22-4667-B9C8-5A4ED1083F18}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileEraseRspEvent, "{43FA30BA-6EBB-4bb7-B67C-D9BBCE99B1AB}")

#endif

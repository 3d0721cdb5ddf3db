// The request and response events of a remote directory creation, sent to the node
// that holds the file and answered by it (class version 0, after the Event
// part the items below in this order):
//   RemoteDirCreateReqEvent          "{9A687730-C798-4212-B764-41B228E1FE13}"
//   RemoteDirCreateRspEvent          "{3EA0594F-A5BC-401e-84E3-E0408AD2F089}"
#ifndef ZELGENERAL_REMOTEFILE_REMOTEDIRCREATEEVENTS_H
#define ZELGENERAL_REMOTEFILE_REMOTEDIRCREATEEVENTS_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/nvp.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/remotefile/RemoteFileCommonEvents.h"
#include "ZelGeneral/remotefile/RemoteFileWireForms.h"

namespace zel::remotefile {

// RemoteDirCreateReqEvent: asks the serving node to create a directory, with recursive its missing parents too.
// Written after the Event part: file description, recursive (1 byte).
class RemoteDirCreateReqEvent : public events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoteDirCreateReqEvent, events::Event)
public:
    RemoteDirCreateReqEvent();
    RemoteDirCreateReqEvent(const ZelFileInfo& fileInfo, bool recursive);
    RemoteDirCreateReqEvent(const RemoteDirCreateReqEvent& other) = default;
    ~RemoteDirCreateReqEvent() override;

    const ZelFileInfo& getFileInfo() const { return m_fileInfo; }
    bool isRecursive() const { return m_recursive; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<events::Event>(*this);
        wire::io(ar, m_fileInfo);
        ar & boost::serialization::make_nvp("m_recursive", m_recursive);
    }

private:
    ZelFileInfo m_fileInfo;
    bool m_recursive;
};

// RemoteDirCreateRspEvent: true on success, also when the directory existed.
using RemoteDirCreateRspEvent = RemoteFileResultRspEvent<call::DirCreate>;

} // namespace zel::remotefile

BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteDirCreateReqEvent, "{9A687730-C798-4212-B764-41B228E1FE13}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteDirCreateRspEvent, "{3EA0594F-A5BC-401e-84E3-E0408AD2F089}")

#endif

// The request and response events of a remote file open, sent to the node
// that holds the file and answered by it (class version 0, after the Event
// part the items below in this order):
//   RemoteFileOpenReqEvent           "{9FF9476C-A95B-47f7-9330-09D53FDF3508}"
//   RemoteFileOpenRspEvent           "{8B546858-A649-46b7-A2BD-03CD57EEA227}"
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILEOPENEVENTS_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILEOPENEVENTS_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/nvp.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/remotefile/RemoteFileCommonEvents.h"
#include "ZelGeneral/remotefile/RemoteFileWireForms.h"

namespace zel::remotefile {

// RemoteFileOpenReqEvent: asks the serving node to open a file in a ZelFile mode (text modes open in the matching byte
// mode). Written after the Event part: file description, open mode (int).
class RemoteFileOpenReqEvent : public events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoteFileOpenReqEvent, events::Event)
public:
    RemoteFileOpenReqEvent();
    RemoteFileOpenReqEvent(const ZelFileInfo& fileInfo, const unsigned& openMode);
    RemoteFileOpenReqEvent(const RemoteFileOpenReqEvent& other) = default;
    ~RemoteFileOpenReqEvent() override;

    const ZelFileInfo& getFileInfo() const { return m_fileInfo; }
    const unsigned& getOpenMode() const { return m_openMode; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<events::Event>(*this);
        wire::io(ar, m_fileInfo);
        ar & boost::serialization::make_nvp("m_openMode", m_openMode);
    }

private:
    ZelFileInfo m_fileInfo;
    unsigned m_openMode;
};

// RemoteFileOpenRspEvent: the handle of the opened file, 0 when none was opened.
using RemoteFileOpenRspEvent = RemoteFileHandleEvent<call::Open>;

} // namespace zel::remotefile

BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileOpenReqEvent, "{9FF9476C-A95B-47f7-9330-09D53FDF3508}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileOpenRspEvent, "{8B546858-A649-46b7-A2BD-03CD57EEA227}")

#endif

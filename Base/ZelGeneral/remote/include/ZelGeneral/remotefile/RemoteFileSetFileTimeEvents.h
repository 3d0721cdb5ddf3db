// The request and response events of a remote file time change, sent to the node
// that holds the file and answered by it (class version 0, after the Event
// part the items below in this order):
//   RemoteFileSetFileTimeReqEvent    "{9032EAD0-DDF2-4375-9411-FB79EFCB0A6E}"
//   RemoteFileSetFileTimeRspEvent    "{EC36DD15-1085-47cf-9C2E-27953832915D}"
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILESETFILETIMEEVENTS_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILESETFILETIMEEVENTS_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/nvp.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/remotefile/RemoteFileCommonEvents.h"
#include "ZelGeneral/remotefile/RemoteFileWireForms.h"

namespace zel::remotefile {

// RemoteFileSetFileTimeReqEvent: new times of a file; a time of year 0 leaves that time unchanged.
// Written after the Event part: file description, creation, last access and last write time.
class RemoteFileSetFileTimeReqEvent : public events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoteFileSetFileTimeReqEvent, events::Event)
public:
    RemoteFileSetFileTimeReqEvent();
    RemoteFileSetFileTimeReqEvent(const ZelFileInfo& fileInfo, const ZelSystemTime* creation,
                                  const ZelSystemTime* lastAccess, const ZelSystemTime* lastWrite);
    RemoteFileSetFileTimeReqEvent(const RemoteFileSetFileTimeReqEvent& other) = default;
    ~RemoteFileSetFileTimeReqEvent() override;

    const ZelFileInfo& getFileInfo() const { return m_fileInfo; }
    // The time, null when its year is 0 (leave that time unchanged).
    const ZelSystemTime* getCreationTime() const { return timeOrNull(m_creationTime); }
    const ZelSystemTime* getLastAccessTime() const { return timeOrNull(m_lastAccessTime); }
    const ZelSystemTime* getLastWriteTime() const { return timeOrNull(m_lastWriteTime); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<events::Event>(*this);
        wire::io(ar, m_fileInfo);
        wire::io(ar, m_creationTime);
        wire::io(ar, m_lastAccessTime);
        wire::io(ar, m_lastWriteTime);
    }

private:
    static const ZelSystemTime* timeOrNull(const ZelSystemTime& time) { return time.isEmpty() ? nullptr : &time; }

    ZelFileInfo m_fileInfo;
    ZelSystemTime m_creationTime;
    ZelSystemTime m_lastAccessTime;
    ZelSystemTime m_lastWriteTime;
};

// RemoteFileSetFileTimeRspEvent: true when the times were set.
using RemoteFileSetFileTimeRspEvent = RemoteFileResultRspEvent<call::SetFileTime>;

} // namespace zel::remotefile

BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileSetFileTimeReqEvent, "{9032EAD0-DDF2-4375-9411-FB79EFCB0A6E}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileSetFileTimeRspEvent, "{EC36DD15-1085-47cf-9C2E-27953832915D}")

#endif

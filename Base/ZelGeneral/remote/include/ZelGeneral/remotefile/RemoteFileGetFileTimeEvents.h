// The request and response events of a remote file times, sent to the node
// that holds the file and answered by it (class version 0, after the Event
// part the items below in this order):
//   RemoteFileGetFileTimeReqEvent    "{51A24D5E-B014-4a56-80C3-1440ABF790DB}"
//   RemoteFileGetFileTimeRspEvent    "{255904F5-C7BB-4a25-8DA0-4D543E0F075C}"
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILEGETFILETIMEEVENTS_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILEGETFILETIMEEVENTS_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/nvp.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/remotefile/RemoteFileCommonEvents.h"
#include "ZelGeneral/remotefile/RemoteFileWireForms.h"

namespace zel::remotefile {

// RemoteFileGetFileTimeReqEvent: asks for the creation, last access and last write times of a file.
using RemoteFileGetFileTimeReqEvent = RemoteFileNamingReqEvent<call::GetFileTime>;

// RemoteFileGetFileTimeRspEvent: the three times of the file, all of year 0 when it cannot be opened.
// Written after the Event part: creation, last access and last write time.
class RemoteFileGetFileTimeRspEvent : public events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoteFileGetFileTimeRspEvent, events::Event)
public:
    RemoteFileGetFileTimeRspEvent();
    RemoteFileGetFileTimeRspEvent(const ZelSystemTime* creation, const ZelSystemTime* lastAccess,
                                  const ZelSystemTime* lastWrite);
    RemoteFileGetFileTimeRspEvent(const RemoteFileGetFileTimeRspEvent& other) = default;
    ~RemoteFileGetFileTimeRspEvent() override;

    // Copies each time into each pointer that is not null.
    void getFileTimes(ZelSystemTime* creation, ZelSystemTime* lastAccess, ZelSystemTime* lastWrite) const;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<events::Event>(*this);
        wire::io(ar, m_creationTime);
        wire::io(ar, m_lastAccessTime);
        wire::io(ar, m_lastWriteTime);
    }

private:
    ZelSystemTime m_creationTime;
    ZelSystemTime m_lastAccessTime;
    ZelSystemTime m_lastWriteTime;
};

} // namespace zel::remotefile

BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileGetFileTimeReqEvent, "{51A24D5E-B014-4a56-80C3-1440ABF790DB}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileGetFileTimeRspEvent, "{255904F5-C7BB-4a25-8DA0-4D543E0F075C}")

#endif

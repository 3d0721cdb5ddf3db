// The request and response events of a remote file close, sent to the node
// that holds the file and answered by it (class version 0, after the Event
// part the items below in this order):
//   RemoteFileCloseReqEvent          "{FBE6D896-E793-480f-9681-FCABD5B71EA5}"
//   RemoteFileCloseRspEvent          "{DB41D4A5-3DA5-4ba3-A321-C8167DE2C6F4}"
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILECLOSEEVENTS_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILECLOSEEVENTS_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/nvp.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/remotefile/RemoteFileCommonEvents.h"

namespace zel::remotefile {

// RemoteFileCloseReqEvent: asks the serving node to close an open file.
using RemoteFileCloseReqEvent = RemoteFileHandleEvent<call::Close>;

// RemoteFileCloseRspEvent: tells that the close is done; it carries nothing.
// Written as its Event part alone.
class RemoteFileCloseRspEvent : public events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoteFileCloseRspEvent, events::Event)
public:
    RemoteFileCloseRspEvent();
    RemoteFileCloseRspEvent(const RemoteFileCloseRspEvent& other) = default;
    ~RemoteFileCloseRspEvent() override;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<events::Event>(*this);
    }

private:
};

} // namespace zel::remotefile

BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileCloseReqEvent, "{FBE6D896-E793-480f-9681-FCABD5B71EA5}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileCloseRspEvent, "{DB41D4A5-3DA5-4ba3-A321-C8167DE2C6F4}")

#endif

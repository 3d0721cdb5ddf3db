// The request and response events of a remote file erase, sent to the node
// that holds the file and answered by it (class version 0, after the Event
// part the items below in this order):
//   RemoteFileEraseReqEvent          "{7BAC2B74-0D22-4667-B9C8-5A4ED1083F18}"
//   RemoteFileEraseRspEvent          "{43FA30BA-6EBB-4bb7-B67C-D9BBCE99B1AB}"
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILEERASEEVENTS_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILEERASEEVENTS_H

#include <boost/serialization/export.hpp>

#include "ZelGeneral/remotefile/RemoteFileCommonEvents.h"

namespace zel::remotefile {

// RemoteFileEraseReqEvent: asks the serving node to delete a file.
using RemoteFileEraseReqEvent = RemoteFileNamingReqEvent<call::Erase>;
// RemoteFileEraseRspEvent: true when the file was deleted.
using RemoteFileEraseRspEvent = RemoteFileResultRspEvent<call::Erase>;

} // namespace zel::remotefile

BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileEraseReqEvent, "{7BAC2B74-0D22-4667-B9C8-5A4ED1083F18}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileEraseRspEvent, "{43FA30BA-6EBB-4bb7-B67C-D9BBCE99B1AB}")

#endif

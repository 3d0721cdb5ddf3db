// The synchronous calls of remote file access: each request travels in a
// RequestEventD and each response in a ReplyEventD, exported under keys of
// their own (the events they wrap have others); the calls wait 4000 ms.
//
//   RequestEventD<RemoteFileOpenReqEvent>                   "{60F0633A-3238-4a90-BBA7-266350AF4C23}"
//   ReplyEventD<RemoteFileOpenRspEvent>                     "{9C86FCBD-215D-4f60-BA55-271FA472F0FF}"
//   RequestEventD<RemoteFileCloseReqEvent>                  "{109F6C90-EBD0-46be-8C6F-719E76C372E5}"
//   ReplyEventD<RemoteFileCloseRspEvent>                    "{EBD9CD52-31F9-44d9-8FC0-89EB69E33D07}"
//   RequestEventD<RemoteFileReadReqEvent>                   "{1EDCC92F-BC6D-40d9-A946-86C1D1533E3D}"
//   ReplyEventD<RemoteFileReadRspEvent>                     "{A0080AC2-E223-4978-A210-84412B309471}"
//   RequestEventD<RemoteFileWriteReqEvent>                  "{9B9604DB-F4D5-461f-ADDE-94A2041CD39C}"
//   ReplyEventD<RemoteFileWriteRspEvent>                    "{66E47E2E-D7F5-4212-B83D-F7A1D00C521F}"
//   RequestEventD<RemoteFileEraseReqEvent>                  "{4F1AE516-021E-4ab7-A677-61E8D55BED2D}"
//   ReplyEventD<RemoteFileEraseRspEvent>                    "{9BA347F5-79AE-48bf-ADBB-FAACC4E08F60}"
//   RequestEventD<RemoteFileGetFileSizeReqEvent>            "{14F96B27-D7F7-4274-AAF4-CC96D7F8C1FF}"
//   ReplyEventD<RemoteFileGetFileSizeRspEvent>              "{2A1EB372-8153-499d-98B6-EA521857661C}"
//   RequestEventD<RemoteDirCreateReqEvent>                  "{60E03EAA-A568-45c5-85E5-C3C09FB1502C}"
//   ReplyEventD<RemoteDirCreateRspEvent>                    "{BACB0835-0CB2-4ea3-A7DD-247B3BF137A3}"
//   RequestEventD<RemoteFileGetFileTimeReqEvent>            "{4BFEB78B-625C-49db-BE58-F045D768A3F8}"
//   ReplyEventD<RemoteFileGetFileTimeRspEvent>              "{F40EB493-9E3C-422b-9B3A-57B504B5C82E}"
//   RequestEventD<RemoteFileSetFileTimeReqEvent>            "{109CC455-6343-4c18-94CE-849E818355C2}"
//   ReplyEventD<RemoteFileSetFileTimeRspEvent>              "{32263FEA-7AB8-4a50-9A9A-2248B874753D}"
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILECALLS_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILECALLS_H

#include <cstdint>

#include <boost/serialization/export.hpp>

#include "ZelGeneral/event/SynchronousCall.h"
#include "ZelGeneral/event/detail/ReplyEventD.h"
#include "ZelGeneral/event/detail/RequestEventD.h"
#include "ZelGeneral/remotefile/RemoteFileOpenEvents.h"
#include "ZelGeneral/remotefile/RemoteFileCloseEvents.h"
#include "ZelGeneral/remotefile/RemoteFileReadEvents.h"
#include "ZelGeneral/remotefile/RemoteFileWriteEvents.h"
#include "ZelGeneral/remotefile/RemoteFileEraseEvents.h"
#include "ZelGeneral/remotefile/RemoteFileGetFileSizeEvents.h"
#include "ZelGeneral/remotefile/RemoteDirCreateEvents.h"
#include "ZelGeneral/remotefile/RemoteFileGetFileTimeEvents.h"
#include "ZelGeneral/remotefile/RemoteFileSetFileTimeEvents.h"

namespace zel {
namespace remotefile {

constexpr std::uint32_t kRemoteFileCallTimeoutMs = 4000;

using RemoteFileOpenReqD = events::detail::RequestEventD<RemoteFileOpenReqEvent>;
using RemoteFileOpenRspD = events::detail::ReplyEventD<RemoteFileOpenRspEvent>;
using RemoteFileOpenCall =
    events::SynchronousCall<RemoteFileOpenReqEvent, RemoteFileOpenRspEvent, kRemoteFileCallTimeoutMs>;
using RemoteFileCloseReqD = events::detail::RequestEventD<RemoteFileCloseReqEvent>;
using RemoteFileCloseRspD = events::detail::ReplyEventD<RemoteFileCloseRspEvent>;
using RemoteFileCloseCall =
    events::SynchronousCall<RemoteFileCloseReqEvent, RemoteFileCloseRspEvent, kRemoteFileCallTimeoutMs>;
using RemoteFileReadReqD = events::detail::RequestEventD<RemoteFileReadReqEvent>;
using RemoteFileReadRspD = events::detail::ReplyEventD<RemoteFileReadRspEvent>;
using RemoteFileReadCall =
    events::SynchronousCall<RemoteFileReadReqEvent, RemoteFileReadRspEvent, kRemoteFileCallTimeoutMs>;
using RemoteFileWriteReqD = events::detail::RequestEventD<RemoteFileWriteReqEvent>;
using RemoteFileWriteRspD = events::detail::ReplyEventD<RemoteFileWriteRspEvent>;
using RemoteFileWriteCall =
    events::SynchronousCall<RemoteFileWriteReqEvent, RemoteFileWriteRspEvent, kRemoteFileCallTimeoutMs>;
using RemoteFileEraseReqD = events::detail::RequestEventD<RemoteFileEraseReqEvent>;
using RemoteFileEraseRspD = events::detail::ReplyEventD<RemoteFileEraseRspEvent>;
using RemoteFileEraseCall =
    events::SynchronousCall<RemoteFileEraseReqEvent, RemoteFileEraseRspEvent, kRemoteFileCallTimeoutMs>;
using RemoteFileGetFileSizeReqD = events::detail::RequestEventD<RemoteFileGetFileSizeReqEvent>;
using RemoteFileGetFileSizeRspD = events::detail::ReplyEventD<RemoteFileGetFileSizeRspEvent>;
using RemoteFileGetFileSizeCall =
    events::SynchronousCall<RemoteFileGetFileSizeReqEvent, RemoteFileGetFileSizeRspEvent, kRemoteFileCallTimeoutMs>;
using RemoteDirCreateReqD = events::detail::RequestEventD<RemoteDirCreateReqEvent>;
using RemoteDirCreateRspD = events::detail::ReplyEventD<RemoteDirCreateRspEvent>;
using RemoteDirCreateCall =
    events::SynchronousCall<RemoteDirCreateReqEvent, RemoteDirCreateRspEvent, kRemoteFileCallTimeoutMs>;
using RemoteFileGetFileTimeReqD = events::detail::RequestEventD<RemoteFileGetFileTimeReqEvent>;
using RemoteFileGetFileTimeRspD = events::detail::ReplyEventD<RemoteFileGetFileTimeRspEvent>;
using RemoteFileGetFileTimeCall =
    events::SynchronousCall<RemoteFileGetFileTimeReqEvent, RemoteFileGetFileTimeRspEvent, kRemoteFileCallTimeoutMs>;
using RemoteFileSetFileTimeReqD = events::detail::RequestEventD<RemoteFileSetFileTimeReqEvent>;
using RemoteFileSetFileTimeRspD = events::detail::ReplyEventD<RemoteFileSetFileTimeRspEvent>;
using RemoteFileSetFileTimeCall =
    events::SynchronousCall<RemoteFileSetFileTimeReqEvent, RemoteFileSetFileTimeRspEvent, kRemoteFileCallTimeoutMs>;

} // namespace remotefile
} // namespace zel

BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileOpenReqD, "{60F0633A-3238-4a90-BBA7-266350AF4C23}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileOpenRspD, "{9C86FCBD-215D-4f60-BA55-271FA472F0FF}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileCloseReqD, "{109F6C90-EBD0-46be-8C6F-719E76C372E5}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileCloseRspD, "{EBD9CD52-31F9-44d9-8FC0-89EB69E33D07}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileReadReqD, "{1EDCC92F-BC6D-40d9-A946-86C1D1533E3D}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileReadRspD, "{A0080AC2-E223-4978-A210-84412B309471}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileWriteReqD, "{9B9604DB-F4D5-461f-ADDE-94A2041CD39C}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileWriteRspD, "{66E47E2E-D7F5-4212-B83D-F7A1D00C521F}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileEraseReqD, "{4F1AE516-021E-4ab7-A677-61E8D55BED2D}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileEraseRspD, "{9BA347F5-79AE-48bf-ADBB-FAACC4E08F60}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileGetFileSizeReqD, "{14F96B27-D7F7-4274-AAF4-CC96D7F8C1FF}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileGetFileSizeRspD, "{2A1EB372-8153-499d-98B6-EA521857661C}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteDirCreateReqD, "{60E03EAA-A568-45c5-85E5-C3C09FB1502C}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteDirCreateRspD, "{BACB0835-0CB2-4ea3-A7DD-247B3BF137A3}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileGetFileTimeReqD, "{4BFEB78B-625C-49db-BE58-F045D768A3F8}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileGetFileTimeRspD, "{F40EB493-9E3C-422b-9B3A-57B504B5C82E}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileSetFileTimeReqD, "{109CC455-6343-4c18-94CE-849E818355C2}")
BOOST_CLASS_EXPORT_KEY2(zel::remotefile::RemoteFileSetFileTimeRspD, "{32263FEA-7AB8-4a50-9A9A-2248B874753D}")

#endif

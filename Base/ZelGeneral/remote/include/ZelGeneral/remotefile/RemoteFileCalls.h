// The synchronous calls of remote file access: each request travels in a
// RequestEventD and each response in a ReplyEventD, exported under keys of
// their own (the events they wrap have others); the calls wait 4000 ms.
// A call Name has the types NameReqD, NameRspD and NameCall over the events
// NameReqEvent and NameRspEvent; its request and reply keys stand below.
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILECALLS_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILECALLS_H

#include <cstdint>

#include <boost/serialization/export.hpp>

#include "ZelGeneral/event/detail/ReplyEventD.h"
#include "ZelGeneral/event/detail/RequestEventD.h"
#include "ZelGeneral/eventnet/SynchronousCall.h"
#include "ZelGeneral/remotefile/RemoteDirCreateEvents.h"
#include "ZelGeneral/remotefile/RemoteFileCloseEvents.h"
#include "ZelGeneral/remotefile/RemoteFileEraseEvents.h"
#include "ZelGeneral/remotefile/RemoteFileGetFileSizeEvents.h"
#include "ZelGeneral/remotefile/RemoteFileGetFileTimeEvents.h"
#include "ZelGeneral/remotefile/RemoteFileOpenEvents.h"
#include "ZelGeneral/remotefile/RemoteFileReadEvents.h"
#include "ZelGeneral/remotefile/RemoteFileSetFileTimeEvents.h"
#include "ZelGeneral/remotefile/RemoteFileWriteEvents.h"

namespace zel::remotefile {

constexpr std::uint32_t kRemoteFileCallTimeoutMs = 4000;

} // namespace zel::remotefile

#define ZEL_REMOTEFILE_CALL(Name, requestKey, replyKey)                                                  \
    namespace zel {                                                                                     \
    namespace remotefile {                                                                              \
    using Name##ReqD = events::detail::RequestEventD<Name##ReqEvent>;                                   \
    using Name##RspD = events::detail::ReplyEventD<Name##RspEvent>;                                     \
    using Name##Call = events::SynchronousCall<Name##ReqEvent, Name##RspEvent, kRemoteFileCallTimeoutMs>; \
    }                                                                                                   \
    }                                                                                                   \
    BOOST_CLASS_EXPORT_KEY2(zel::remotefile::Name##ReqD, requestKey)                                    \
    BOOST_CLASS_EXPORT_KEY2(zel::remotefile::Name##RspD, replyKey)

ZEL_REMOTEFILE_CALL(RemoteFileOpen, "{60F0633A-3238-4a90-BBA7-266350AF4C23}", "{9C86FCBD-215D-4f60-BA55-271FA472F0FF}")
ZEL_REMOTEFILE_CALL(RemoteFileClose, "{109F6C90-EBD0-46be-8C6F-719E76C372E5}", "{EBD9CD52-31F9-44d9-8FC0-89EB69E33D07}")
ZEL_REMOTEFILE_CALL(RemoteFileRead, "{1EDCC92F-BC6D-40d9-A946-86C1D1533E3D}", "{A0080AC2-E223-4978-A210-84412B309471}")
ZEL_REMOTEFILE_CALL(RemoteFileWrite, "{9B9604DB-F4D5-461f-ADDE-94A2041CD39C}", "{66E47E2E-D7F5-4212-B83D-F7A1D00C521F}")
ZEL_REMOTEFILE_CALL(RemoteFileErase, "{4F1AE516-021E-4ab7-A677-61E8D55BED2D}", "{9BA347F5-79AE-48bf-ADBB-FAACC4E08F60}")
ZEL_REMOTEFILE_CALL(RemoteFileGetFileSize, "{14F96B27-D7F7-4274-AAF4-CC96D7F8C1FF}", "{2A1EB372-8153-499d-98B6-EA521857661C}")
ZEL_REMOTEFILE_CALL(RemoteDirCreate, "{60E03EAA-A568-45c5-85E5-C3C09FB1502C}", "{BACB0835-0CB2-4ea3-A7DD-247B3BF137A3}")
ZEL_REMOTEFILE_CALL(RemoteFileGetFileTime, "{4BFEB78B-625C-49db-BE58-F045D768A3F8}", "{F40EB493-9E3C-422b-9B3A-57B504B5C82E}")
ZEL_REMOTEFILE_CALL(RemoteFileSetFileTime, "{109CC455-6343-4c18-94CE-849E818355C2}", "{32263FEA-7AB8-4a50-9A9A-2248B874753D}")

#undef ZEL_REMOTEFILE_CALL

#endif

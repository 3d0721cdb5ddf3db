#include "ZelGeneral/remotefile/RemoteFileEraseEvents.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileEraseReqEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::RemoteFileEraseRspEvent)

#include "ZelGeneral/remotefile/CanFileHandlerProvider.h"

#include "ZelGeneral/canopen/CanOpenSDOFactory.h"

namespace zel::remotefile {

CanFileHandlerProvider* CanFileHandlerProvider::instance()
{
    return Singleton<CanFileHandlerProvider>::getInstance();
}

CanFileHandlerProvider::CanFileHandlerProvider()
{
    can_open::CanOpenSDOFactory* sdo = can_open::CanOpenSDOFactory::instance();
    m_handler.reset(new CanFileHandler(sdo->getDownloadClient(), sdo->getUploadClient()));
    m_multiCopy.reset(new CanMultiCopyRemoteFiles(*m_handler, sdo->getBroadcastLoadClient()));
}

} // namespace zel::remotefile

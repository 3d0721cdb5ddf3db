#include "ZelGeneral/remotefile/RemoteFileFactory.h"

#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/file/ZelFileFactory.h"
#include "ZelGeneral/remotefile/RemoteDiskHandler.h"
#include "ZelGeneral/remotefile/ZelRemoteFile.h"

namespace zel::remotefile {

RemoteFileFactory::RemoteFileFactory(IRemoteFileHandlerProvider* provider) : m_provider(provider) {}

std::shared_ptr<ZelFile> RemoteFileFactory::createFile(const ZelFileInfo& file, long moduleNumber)
{
    if (moduleNumber == currentModuleNumber()) {
        return ZelFileFactory().create(file);
    }
    return std::make_shared<ZelRemoteFile>(file, m_provider->getRemoteFile(), moduleNumber);
}

IMultiCopyRemoteFiles* RemoteFileFactory::getMultiCopy()
{
    return m_provider->getMultiCopy();
}

std::shared_ptr<IDiskHandler> RemoteFileFactory::createDisk(long moduleNumber)
{
    return std::make_shared<RemoteDiskHandler>(m_provider->getRemoteFile(), moduleNumber);
}

} // namespace zel::remotefile

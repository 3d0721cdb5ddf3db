// zel::logfileservice::RemoteExportFileFactory: the export files of the
// logs on any node, through a remote file factory over the given provider
// (the network provider of the process): a file of this node is made by
// the file factory, one of another node is a remote file of that node. The
// start-up installs one (setExportFileFactory) when it makes the network
// provider; the provider is not owned and outlives the factory.
#ifndef BASE_LOGFILESERVICE_REMOTEEXPORTFILEFACTORY_H
#define BASE_LOGFILESERVICE_REMOTEEXPORTFILEFACTORY_H

#include "Base/logfileservice/LogExportCopy.h"
#include "ZelGeneral/remotefile/RemoteFileFactory.h"

namespace zel::logfileservice {

class RemoteExportFileFactory : public IExportFileFactory {
public:
    explicit RemoteExportFileFactory(zel::remotefile::IRemoteFileHandlerProvider* provider) : m_files(provider) {}

    std::shared_ptr<ZelFile> create(const ZelFileInfo& info, std::int32_t moduleNumber) override
    {
        return m_files.createFile(info, moduleNumber);
    }

private:
    zel::remotefile::RemoteFileFactory m_files;
};

} // namespace zel::logfileservice

#endif

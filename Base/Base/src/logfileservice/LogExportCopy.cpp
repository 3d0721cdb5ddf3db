#include "Base/logfileservice/LogExportCopy.h"

#include <cstdio>

#include "Base/logfileservice/ILogFileExporter.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/RequestTimeoutException.h"
#include "ZelBasic/ZelDateTimeProvider.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelBasic/ZelSystemTime.h"
#include "ZelGeneral/file/ZelFileFactory.h"
#include "ZelGeneral/remotefile/ZelRemoteFileInfo.h"

namespace zel::logfileservice {

namespace service {
ILogFileExporter::~ILogFileExporter() = default;
}

namespace {

class LocalNodeExportFileFactory : public IExportFileFactory {
public:
    std::shared_ptr<ZelFile> create(const ZelFileInfo& info, std::int32_t moduleNumber) override
    {
        if (moduleNumber != currentModuleNumber()) {
            return nullptr;
        }
        return ZelFileFactory().create(info);
    }
};

LocalNodeExportFileFactory g_localNodeExportFiles;
IExportFileFactory* g_exportFileFactory = nullptr;

} // namespace

IExportFileFactory::~IExportFileFactory() = default;

IExportFileFactory& exportFileFactory()
{
    return g_exportFileFactory != nullptr ? *g_exportFileFactory : g_localNodeExportFiles;
}

void setExportFileFactory(IExportFileFactory* factory) { g_exportFileFactory = factory; }

std::string joinExportPath(const std::string& path, const std::string& name)
{
    if (path.empty() || path.back() == '\\') {
        return path + name;
    }
    return path + "\\" + name;
}

bool isConfinedPath(const std::string& path)
{
    if (!path.empty() && (path.front() == '\\' || path.front() == '/')) {
        return false;
    }
    if (path.find(':') != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("\\/", start);
        if (end == std::string::npos) {
            end = path.size();
        }
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string exportFileStem()
{
    ZelSystemTime now;
    ZelDateTimeProvider().getSystemTime(now);
    char stem[32];
    std::snprintf(stem, sizeof stem, "%02d%02d%02d%02d", now.day, now.hour, now.minute, now.second);
    return stem;
}

std::string exportFolder(const zel::remotefile::ZelRemoteFileInfo& destination)
{
    ZelString folder;
    destination.getName().toUtf8(folder);
    return folder.c_str();
}

std::shared_ptr<ZelFile> makeLocalExportFile(const std::string& name)
{
    return ZelFileFactory().create(ZelFileInfo(FILE_TYPE_RAM, DISK_NONE, ZelString(name.c_str()), FORMAT_STANDARD, true));
}

bool copyToDestination(ZelFile& local, const zel::remotefile::ZelRemoteFileInfo& destination,
                       const std::string& path)
{
    std::shared_ptr<ZelFile> remote;
    if (isConfinedPath(path)) {
        remote = exportFileFactory().create(ZelFileInfo(destination.getFileType(), destination.getDisk(),
                                                        ZelString(path.c_str()), FORMAT_STANDARD, true),
                                            destination.getModuleNumber());
    }
    if (!remote) {
        local.remove();
        return false;
    }
    bool result = false;
    try {
        result = remote->copyFrom(local, false);
    } catch (const zel::exception::RequestTimeoutException&) {
        if (remote->isOpen()) {
            remote->close();
        }
        if (local.isOpen()) {
            local.close();
        }
        result = false;
    }
    local.remove();
    return result;
}

bool copyToRenamedDestination(ZelFile& local, zel::remotefile::ZelRemoteFileInfo& destination,
                              const std::string& path)
{
    destination.setName(ZelStringUC(ZelString(path.c_str())));
    return copyToDestination(local, destination, path);
}

} // namespace zel::logfileservice

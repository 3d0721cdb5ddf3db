/*
 * Creates export files only on the module this code runs on; another location is reported and
 * gives a null pointer, which the caller has to expect.
 */
#include "Base/eventreport/ExportFileFactory.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/file/ZelFileFactory.h"

namespace zel::eventreport {

IExportFileFactory::~IExportFileFactory() = default;

std::shared_ptr<ZelFile> LocalExportFileFactory::create(const ZelFileInfo& file, std::int32_t location)
{
    if (location != currentModuleNumber()) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, location);
        return nullptr;
    }
    return ZelFileFactory().create(file);
}

} // namespace zel::eventreport

// The monitor ModuleMonitorFactory makes for a unit of the I/O module
// type IoT2 of the list (KALDER_IO_MODULE_TYPES): ModuleMonitorIo (ModuleMonitorIoT2.h).
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_IOT2_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_IOT2_H

#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorIoT2.h"

namespace zel::dftteventreport::modulemonitor {

inline std::unique_ptr<IMonitorBase> createIoT2Monitor(const ModuleMonitorParts& parts)
{
    return std::make_unique<ModuleMonitorIo>(parts.db, parts.status<ModuleStatusIo>(), parts.settings, parts.handler);
}
inline constexpr ModuleMonitorCreator kModuleMonitorCreatorIoT2 = &createIoT2Monitor;

} // namespace zel::dftteventreport::modulemonitor

#endif

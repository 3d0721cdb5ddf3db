// The monitor ModuleMonitorFactory makes for a unit of the I/O module
// type MmiIo of the list (KALDER_IO_MODULE_TYPES): ModuleMonitorMmiIo.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_MMIIO_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_MMIIO_H

#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorMmiIo.h"

namespace zel::dftteventreport::modulemonitor {

inline std::unique_ptr<IMonitorBase> createMmiIoMonitor(const ModuleMonitorParts& parts)
{
    return std::make_unique<ModuleMonitorMmiIo>(parts.db, parts.status<ModuleStatusMmiIo>(), parts.settings,
                                                parts.handler);
}
inline constexpr ModuleMonitorCreator kModuleMonitorCreatorMmiIo = &createMmiIoMonitor;

} // namespace zel::dftteventreport::modulemonitor

#endif

// The monitor ModuleMonitorFactory makes for a unit of the I/O module
// type PowIo of the list (KALDER_IO_MODULE_TYPES): ModuleMonitorPowIo.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_POWIO_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_POWIO_H

#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorPowIo.h"

namespace zel::dftteventreport::modulemonitor {

inline std::unique_ptr<IMonitorBase> createPowIoMonitor(const ModuleMonitorParts& parts)
{
    return std::make_unique<ModuleMonitorPowIo>(parts.db, parts.status<ModuleStatusPowIo>(), parts.settings,
                                                parts.handler);
}
inline constexpr ModuleMonitorCreator kModuleMonitorCreatorPowIo = &createPowIoMonitor;

} // namespace zel::dftteventreport::modulemonitor

#endif

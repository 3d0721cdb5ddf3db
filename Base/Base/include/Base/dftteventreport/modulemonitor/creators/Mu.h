// The monitor ModuleMonitorFactory makes for a unit of the I/O module
// type Mu of the list (KALDER_IO_MODULE_TYPES): the base monitor with supply supervision, the one of both MU kinds.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_MU_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_MU_H

#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"

namespace zel::dftteventreport::modulemonitor {

inline std::unique_ptr<IMonitorBase> createMuMonitor(const ModuleMonitorParts& parts)
{
    return std::make_unique<ModuleMonitorBase>(parts.db, parts.status<ModuleStatusMu>(), parts.settings, parts.handler,
                                               true);
}
inline constexpr ModuleMonitorCreator kModuleMonitorCreatorMu = &createMuMonitor;

} // namespace zel::dftteventreport::modulemonitor

#endif

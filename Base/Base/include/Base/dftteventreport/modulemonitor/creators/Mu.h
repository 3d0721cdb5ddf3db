// The monitor ModuleMonitorFactory makes for a unit of the I/O module
// type Mu of the list (KALDER_IO_MODULE_TYPES): the base monitor with supply supervision.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_MU_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_MU_H

#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"

namespace zel::dftteventreport::modulemonitor {
inline constexpr ModuleMonitorCreator kModuleMonitorCreatorMu = &createSupplyMonitor<ModuleStatusMu>;
}

#endif

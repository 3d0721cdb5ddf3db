// The monitor ModuleMonitorFactory makes for a unit of the I/O module
// type Resolver of the list (KALDER_IO_MODULE_TYPES): the base monitor with supply supervision.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_RESOLVER_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_RESOLVER_H

#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"

namespace zel::dftteventreport::modulemonitor {
inline constexpr ModuleMonitorCreator kModuleMonitorCreatorResolver = &createSupplyMonitor<ModuleStatusRes>;
}

#endif

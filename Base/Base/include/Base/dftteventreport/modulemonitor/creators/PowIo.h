// The monitor ModuleMonitorFactory makes for a unit of the I/O module
// type PowIo of the list (KALDER_IO_MODULE_TYPES): ModuleMonitorPowIo (ModuleMonitorPowIo.h).
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_POWIO_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_POWIO_H

#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorPowIo.h"

namespace zel::dftteventreport::modulemonitor {
inline constexpr ModuleMonitorCreator kModuleMonitorCreatorPowIo =
    &createOwnMonitor<ModuleMonitorPowIo, ModuleStatusPowIo>;
}

#endif

// The monitor ModuleMonitorFactory makes for a unit of the I/O module
// type MmiIo of the list (KALDER_IO_MODULE_TYPES): ModuleMonitorMmiIo (ModuleMonitorMmiIo.h).
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_MMIIO_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_MMIIO_H

#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorMmiIo.h"

namespace zel::dftteventreport::modulemonitor {
inline constexpr ModuleMonitorCreator kModuleMonitorCreatorMmiIo =
    &createOwnMonitor<ModuleMonitorMmiIo, ModuleStatusMmiIo>;
}

#endif

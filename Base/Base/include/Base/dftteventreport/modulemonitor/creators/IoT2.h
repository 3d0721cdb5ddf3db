// The monitor ModuleMonitorFactory makes for a unit of the I/O module
// type IoT2 of the list (KALDER_IO_MODULE_TYPES): ModuleMonitorIo (ModuleMonitorIoT2.h).
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_IOT2_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_IOT2_H

#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorIoT2.h"

namespace zel::dftteventreport::modulemonitor {
inline constexpr ModuleMonitorCreator kModuleMonitorCreatorIoT2 = &createOwnMonitor<ModuleMonitorIo, ModuleStatusIo>;
}

#endif

// The monitor ModuleMonitorFactory makes for a unit of the I/O module
// type PwmIo of the list (KALDER_IO_MODULE_TYPES): ModuleMonitorPwmIo (ModuleMonitorPwmIo.h).
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_PWMIO_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_PWMIO_H

#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorPwmIo.h"

namespace zel::dftteventreport::modulemonitor {
inline constexpr ModuleMonitorCreator kModuleMonitorCreatorPwmIo =
    &createOwnMonitor<ModuleMonitorPwmIo, ModuleStatusPwmIo>;
}

#endif

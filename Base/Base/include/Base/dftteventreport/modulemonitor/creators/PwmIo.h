// The monitor ModuleMonitorFactory makes for a unit of the I/O module
// type PwmIo of the list (KALDER_IO_MODULE_TYPES): ModuleMonitorPwmIo.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_PWMIO_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_PWMIO_H

#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorPwmIo.h"

namespace zel::dftteventreport::modulemonitor {

inline std::unique_ptr<IMonitorBase> createPwmIoMonitor(const ModuleMonitorParts& parts)
{
    return std::make_unique<ModuleMonitorPwmIo>(parts.db, parts.status<ModuleStatusPwmIo>(), parts.settings,
                                                parts.handler);
}
inline constexpr ModuleMonitorCreator kModuleMonitorCreatorPwmIo = &createPwmIoMonitor;

} // namespace zel::dftteventreport::modulemonitor

#endif

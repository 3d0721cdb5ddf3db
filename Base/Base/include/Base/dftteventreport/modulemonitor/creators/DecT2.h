// The monitor ModuleMonitorFactory makes for a unit of the I/O module
// type DecT2 of the list (KALDER_IO_MODULE_TYPES): the base monitor with supply supervision, the one of both decoder kinds.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_DECT2_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_DECT2_H

#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"

namespace zel::dftteventreport::modulemonitor {

inline std::unique_ptr<IMonitorBase> createDecoderMonitor(const ModuleMonitorParts& parts)
{
    return std::make_unique<ModuleMonitorBase>(parts.db, parts.status<ModuleStatusDec>(), parts.settings, parts.handler,
                                               true);
}
inline constexpr ModuleMonitorCreator kModuleMonitorCreatorDecT2 = &createDecoderMonitor;

} // namespace zel::dftteventreport::modulemonitor

#endif

// The monitor ModuleMonitorFactory makes for a unit of the I/O module
// type MuT2 of the list (KALDER_IO_MODULE_TYPES): the MU units' monitor (creators/Mu.h).
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_MUT2_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_MUT2_H

#include "Base/dftteventreport/modulemonitor/creators/Mu.h"

namespace zel::dftteventreport::modulemonitor {

inline constexpr ModuleMonitorCreator kModuleMonitorCreatorMuT2 = kModuleMonitorCreatorMu;

} // namespace zel::dftteventreport::modulemonitor

#endif

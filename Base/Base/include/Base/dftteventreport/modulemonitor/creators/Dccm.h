// The monitor ModuleMonitorFactory makes for a unit of the I/O module
// type Dccm of the list (KALDER_IO_MODULE_TYPES): none, the DCCM has no status the DFTT report supervises.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_DCCM_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_CREATORS_DCCM_H

#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"

namespace zel::dftteventreport::modulemonitor {
inline constexpr ModuleMonitorCreator kModuleMonitorCreatorDccm = nullptr;
}

#endif

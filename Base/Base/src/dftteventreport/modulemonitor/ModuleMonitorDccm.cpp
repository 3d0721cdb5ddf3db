// The DCCM has no status the DFTT report supervises: its units get no
// monitor.
#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"

namespace zel::dftteventreport::modulemonitor {

const ModuleMonitorCreator kModuleMonitorCreatorDccm = nullptr;

} // namespace zel::dftteventreport::modulemonitor

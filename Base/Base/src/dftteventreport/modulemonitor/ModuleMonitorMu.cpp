// The monitor of the MU lever modules of both kinds: the base monitor with
// supply supervision.
#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"

namespace zel::dftteventreport::modulemonitor {

namespace {

std::unique_ptr<IMonitorBase> createMuMonitor(const ModuleMonitorParts& parts)
{
    return std::make_unique<ModuleMonitorBase>(parts.db, parts.status<ModuleStatusMu>(), parts.settings, parts.handler,
                                               true);
}

} // namespace

const ModuleMonitorCreator kModuleMonitorCreatorMu = &createMuMonitor;
const ModuleMonitorCreator kModuleMonitorCreatorMuT2 = &createMuMonitor;

} // namespace zel::dftteventreport::modulemonitor

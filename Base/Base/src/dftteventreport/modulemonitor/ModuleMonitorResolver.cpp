// The resolver's monitor: the base monitor with supply supervision.
#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"

namespace zel::dftteventreport::modulemonitor {

const ModuleMonitorCreator kModuleMonitorCreatorResolver =
    [](const ModuleMonitorParts& parts) -> std::unique_ptr<IMonitorBase> {
    return std::make_unique<ModuleMonitorBase>(parts.db, parts.status<ModuleStatusRes>(), parts.settings, parts.handler,
                                               true);
};

} // namespace zel::dftteventreport::modulemonitor

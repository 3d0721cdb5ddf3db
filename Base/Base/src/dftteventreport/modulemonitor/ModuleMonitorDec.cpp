// The monitor of the decoders of both kinds: the base monitor with supply
// supervision.
#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"

namespace zel::dftteventreport::modulemonitor {

namespace {

std::unique_ptr<IMonitorBase> createDecoderMonitor(const ModuleMonitorParts& parts)
{
    return std::make_unique<ModuleMonitorBase>(parts.db, parts.status<ModuleStatusDec>(), parts.settings, parts.handler,
                                               true);
}

} // namespace

const ModuleMonitorCreator kModuleMonitorCreatorDecT2 = &createDecoderMonitor;
const ModuleMonitorCreator kModuleMonitorCreatorDecT3 = &createDecoderMonitor;

} // namespace zel::dftteventreport::modulemonitor

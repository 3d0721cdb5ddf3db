// The module status and the module monitor of the power I/O modules (units
// 220-227), as ModuleStatus.h and ModuleMonitor.h describe them.
//
//   class              units               supply voltage           flag A    flag B    channels
//   ModuleStatusPowIo  220-227             module status 1 byte 0/10  -         bit 29     12
//   ModuleMonitorPowIo  flag B, 12 channels, no supply supervision
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORPOWIO_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORPOWIO_H

#include <memory>

#include "Base/VoPowIoStatusInterpreter.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitor.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"

namespace zel::dftteventreport::modulemonitor {

class ModuleStatusPowIo : public ModuleStatusOf<VoPowIoStatusInterpreter> {
public:
    using ModuleStatusOf::ModuleStatusOf;
    double getSupplyVoltage() override;
    bool isStatusFlagB() override;
    bool hasChannelFault(long connectorId) override;
};

class ModuleMonitorPowIo : public ChannelModuleMonitor {
public:
    ModuleMonitorPowIo(IDataBaseWrapper& db, std::unique_ptr<IModuleStatus> status,
                       const ModuleMonitorSettings& settings, IDFTTEventHandler& handler,
                       ZelStopWatch::TickSource ticks = nullptr);
};

// The monitor ModuleMonitorFactory makes for a unit of the type
// (ModuleMonitorCreators.h).
template <>
struct ModuleMonitorCreatorOf<IO_MODULE_POWIO> {
    static constexpr ModuleMonitorCreator kCreator = &createOwnMonitor<ModuleMonitorPowIo, ModuleStatusPowIo>;
};

} // namespace zel::dftteventreport::modulemonitor

#endif

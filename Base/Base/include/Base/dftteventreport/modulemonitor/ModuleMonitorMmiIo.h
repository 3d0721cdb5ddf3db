// The module status and the module monitor of the MMI I/O modules (units
// 240-247), as ModuleStatus.h and ModuleMonitor.h describe them.
//
//   class              units               supply voltage           flag A    flag B    channels
//   ModuleStatusMmiIo  240-247             module status 1 byte 0/10  part 2 b4 part 2 b5  28
//   ModuleMonitorMmiIo  flags A and B, 28 channels, no supply supervision
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORMMIIO_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORMMIIO_H

#include <memory>

#include "Base/VoMmiIoStatusInterpreter.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitor.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"

namespace zel::dftteventreport::modulemonitor {

class ModuleStatusMmiIo : public ModuleStatusPart2Flags<VoMmiIoStatusInterpreter> {
public:
    using ModuleStatusPart2Flags::ModuleStatusPart2Flags;
    // Also prints "ModuleStatusMmiIo::getSupplyVoltage=%f".
    double getSupplyVoltage() override;
    bool hasChannelFault(long connectorId) override;
};

class ModuleMonitorMmiIo : public ChannelModuleMonitor {
public:
    // Prints "ModuleMonitorMmiIo::ModuleMonitorMmiIo".
    ModuleMonitorMmiIo(IDataBaseWrapper& db, std::unique_ptr<IModuleStatus> status,
                       const ModuleMonitorSettings& settings, IDFTTEventHandler& handler,
                       ZelStopWatch::TickSource ticks = nullptr);
};

// The monitor ModuleMonitorFactory makes for a unit of the type
// (ModuleMonitorCreators.h).
template <>
struct ModuleMonitorCreatorOf<IO_MODULE_MMIIO> {
    static constexpr ModuleMonitorCreator kCreator = &createOwnMonitor<ModuleMonitorMmiIo, ModuleStatusMmiIo>;
};

} // namespace zel::dftteventreport::modulemonitor

#endif

// The module status and the module monitor of the IoT2 modules (units
// 170-177), as ModuleStatus.h and ModuleMonitor.h describe them.
//
//   class              units               supply voltage           flag A    flag B    channels
//   ModuleStatusIo     170-177             module status 1 byte 1*0.5 part 1 b21 part 1 b20 30
//   ModuleMonitorIo     flags A and B, 30 pins, supply supervision
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORIOT2_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORIOT2_H

#include <memory>

#include "Base/VoIoT2StatusInterpreter.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitor.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"

namespace zel::dftteventreport::modulemonitor {

class ModuleStatusIo : public ModuleStatusOf<VoIoT2StatusInterpreter> {
public:
    using ModuleStatusOf::ModuleStatusOf;
    double getSupplyVoltage() override;
    bool isStatusFlagA() override;
    bool isStatusFlagB() override;
    bool hasChannelFault(long connectorId) override;
};

class ModuleMonitorIo : public ChannelModuleMonitor {
public:
    ModuleMonitorIo(IDataBaseWrapper& db, std::unique_ptr<IModuleStatus> status, const ModuleMonitorSettings& settings,
                    IDFTTEventHandler& handler, ZelStopWatch::TickSource ticks = nullptr);
};

// The monitor ModuleMonitorFactory makes for a unit of the type
// (ModuleMonitorCreators.h).
template <>
struct ModuleMonitorCreatorOf<IO_MODULE_IOT2> {
    static constexpr ModuleMonitorCreator kCreator = &createOwnMonitor<ModuleMonitorIo, ModuleStatusIo>;
};

} // namespace zel::dftteventreport::modulemonitor

#endif

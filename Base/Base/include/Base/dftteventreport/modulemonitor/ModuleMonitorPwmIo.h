// The module status and the module monitor of the PWM I/O modules (units
// 230-237), as ModuleStatus.h and ModuleMonitor.h describe them.
//
//   class              units               supply voltage           flag A    flag B    channels
//   ModuleStatusPwmIo  230-237             module status 1 byte 0/10  part 2 b4 part 2 b5  16
//   ModuleMonitorPwmIo  flags A and B, 16 channels, no supply supervision
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORPWMIO_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORPWMIO_H

#include <memory>

#include "Base/VoPwmIoStatusInterpreter.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitor.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"

namespace zel::dftteventreport::modulemonitor {

class ModuleStatusPwmIo : public ModuleStatusPart2Flags<VoPwmIoStatusInterpreter> {
public:
    using ModuleStatusPart2Flags::ModuleStatusPart2Flags;
    bool hasChannelFault(long connectorId) override;
};

class ModuleMonitorPwmIo : public ChannelModuleMonitor {
public:
    ModuleMonitorPwmIo(IDataBaseWrapper& db, std::unique_ptr<IModuleStatus> status,
                       const ModuleMonitorSettings& settings, IDFTTEventHandler& handler,
                       ZelStopWatch::TickSource ticks = nullptr);
};

// The monitor ModuleMonitorFactory makes for a unit of the type
// (ModuleMonitorCreators.h).
template <>
struct ModuleMonitorCreatorOf<IO_MODULE_PWMIO> {
    static constexpr ModuleMonitorCreator kCreator = &createOwnMonitor<ModuleMonitorPwmIo, ModuleStatusPwmIo>;
};

} // namespace zel::dftteventreport::modulemonitor

#endif

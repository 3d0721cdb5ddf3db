// The monitor of each I/O module type of the list (KALDER_IO_MODULE_TYPES),
// which ModuleMonitorFactory makes by the type of a unit's description:
// kModuleMonitorCreator<Name>, defined beside the type's monitor
// (ModuleMonitor<Type>.cpp), null for a type whose modules get none. A
// type without its definition does not link.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORCREATORS_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORCREATORS_H

#include <cstdint>
#include <memory>

#include "Base/dftteventreport/modulemonitor/ModuleMonitor.h"
#include "Base/iomodules/IoModuleCodes.h"

namespace zel::dftteventreport::modulemonitor {

// What a unit's monitor is made of: the factory's database, settings and
// handler, and what the unit's new status object takes.
struct ModuleMonitorParts {
    IDataBaseWrapper& db;
    const ModuleMonitorSettings& settings;
    IDFTTEventHandler& handler;
    std::int32_t unitNo;
    std::int32_t parentUnitNo;
    bool local;
    const UnitStatusClient& unitStatus;
    ZelDataBase* statusDb;

    // A new status object of the unit.
    template <class Status>
    std::unique_ptr<IModuleStatus> status() const
    {
        return std::make_unique<Status>(unitNo, parentUnitNo, local, unitStatus, statusDb);
    }
};

typedef std::unique_ptr<IMonitorBase> (*ModuleMonitorCreator)(const ModuleMonitorParts& parts);

#define KALDER_MODULE_MONITOR_CREATOR(Name, constant, code, centralPlace)                                              \
    extern const ModuleMonitorCreator kModuleMonitorCreator##Name;
KALDER_IO_MODULE_TYPES(KALDER_MODULE_MONITOR_CREATOR)
#undef KALDER_MODULE_MONITOR_CREATOR

} // namespace zel::dftteventreport::modulemonitor

#endif

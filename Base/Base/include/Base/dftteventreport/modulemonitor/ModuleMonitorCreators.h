// What the monitor creator of an I/O module type takes and gives: each
// type of the list (KALDER_IO_MODULE_TYPES) has its creator
// ModuleMonitorCreatorOf<code>::kCreator, which ModuleMonitorFactory calls
// by the type of a unit's description: a type with a monitor of its own
// class specialises it in that monitor's header (ModuleMonitor<Type>.h),
// the others below (null for a type whose units get none). A type without
// its specialisation is a build error that names it.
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

// The two kinds of creator: the base monitor with supply supervision over
// the unit's status object of the class given, and a monitor of its own
// class (ModuleMonitor<Type>.h) over one.
template <class Status>
std::unique_ptr<IMonitorBase> createSupplyMonitor(const ModuleMonitorParts& parts)
{
    return std::make_unique<ModuleMonitorBase>(parts.db, parts.status<Status>(), parts.settings, parts.handler, true);
}
template <class Monitor, class Status>
std::unique_ptr<IMonitorBase> createOwnMonitor(const ModuleMonitorParts& parts)
{
    return std::make_unique<Monitor>(parts.db, parts.status<Status>(), parts.settings, parts.handler);
}

// Declared here and never defined: the creator of each type by its type
// code.
template <IoModuleTypeCode Code>
struct ModuleMonitorCreatorOf;

// The types whose units get the base monitor with supply supervision.
template <class Status>
struct SupplyMonitorCreator {
    static constexpr ModuleMonitorCreator kCreator = &createSupplyMonitor<Status>;
};
template <>
struct ModuleMonitorCreatorOf<IO_MODULE_RESOLVER> : SupplyMonitorCreator<ModuleStatusRes> {
};
template <>
struct ModuleMonitorCreatorOf<IO_MODULE_DECT2> : SupplyMonitorCreator<ModuleStatusDec> {
};
template <>
struct ModuleMonitorCreatorOf<IO_MODULE_DECT3> : SupplyMonitorCreator<ModuleStatusDec> {
};
template <>
struct ModuleMonitorCreatorOf<IO_MODULE_MU> : SupplyMonitorCreator<ModuleStatusMu> {
};
template <>
struct ModuleMonitorCreatorOf<IO_MODULE_MUT2> : SupplyMonitorCreator<ModuleStatusMu> {
};
// The serial I/O unit's units get no monitor.
template <>
struct ModuleMonitorCreatorOf<IO_MODULE_IODCCM> {
    static constexpr ModuleMonitorCreator kCreator = nullptr;
};

} // namespace zel::dftteventreport::modulemonitor

#endif

// What the monitor creator of an I/O module type takes and gives: each
// type of the list (KALDER_IO_MODULE_TYPES) defines its creator
// kModuleMonitorCreator<Name> in its own header creators/<Name>.h (null for
// a type whose units get none), which ModuleMonitorFactory includes through
// the list and calls by the type of a unit's description: a type without
// its header or its creator does not compile.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORCREATORS_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORCREATORS_H

#include <cstdint>
#include <memory>

#include "Base/dftteventreport/modulemonitor/ModuleMonitor.h"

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

} // namespace zel::dftteventreport::modulemonitor

#endif

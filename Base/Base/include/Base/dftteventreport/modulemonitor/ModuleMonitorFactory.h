// ModuleMonitorFactory: the monitor of a hardware unit, by unit number:
// the creator of the module type of the unit's description
// (ioModuleTypeOfModule, ModuleMonitorCreators.h):
//   30-33 resolver, 90-92 main unit, 160-167 and 190-197 decoder
//     ModuleMonitorBase with supply supervision;
//   the I/O modules with channel diagnostics the monitor of their own
//   ModuleMonitor<Type>.h.
// Units 0-4, 7 and 10-13 get none; any other number none after a failed
// check (line 181) with the unit number. Each monitor owns a new status
// object of its module; database, settings and handler are shared.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORFACTORY_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORFACTORY_H

#include <cstdint>
#include <memory>

#include "Base/dftteventreport/modulemonitor/ModuleMonitor.h"

namespace zel::dftteventreport::modulemonitor {

class ModuleMonitorFactory {
public:
    // None is owned. The unit status and database given to the status
    // objects (defaults: the program's).
    ModuleMonitorFactory(IDataBaseWrapper& db, const ModuleMonitorSettings& settings, IDFTTEventHandler& handler,
                         UnitStatusClient unitStatus = UnitStatusClient(), ZelDataBase* statusDb = nullptr);

    std::unique_ptr<IMonitorBase> createMonitor(std::int32_t unitNo, bool local, std::int32_t parentUnitNo) const;
    std::unique_ptr<IMonitorBase> createCentralMonitor(std::int32_t unitNo) const;
    std::unique_ptr<IMonitorBase> createLocalMonitor(std::int32_t unitNo, std::int32_t parentUnitNo) const;

private:
    IDataBaseWrapper& m_db;
    const ModuleMonitorSettings& m_settings;
    IDFTTEventHandler& m_handler;
    UnitStatusClient m_unitStatus;
    ZelDataBase* m_statusDb;
};

} // namespace zel::dftteventreport::modulemonitor

#endif

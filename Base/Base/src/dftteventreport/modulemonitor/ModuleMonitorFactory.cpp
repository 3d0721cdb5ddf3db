#include "Base/dftteventreport/modulemonitor/ModuleMonitorFactory.h"

#include "Base/dftteventreport/modulemonitor/ModuleMonitorIoT2.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorMmiIo.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorPowIo.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorPwmIo.h"
#include "Base/iomodules/IoModuleTypes.h"
#include "ZelBasic/DebugInfo.h"

namespace zel::dftteventreport::modulemonitor {

namespace {

constexpr std::int32_t kUnknownUnitLine = 181;

bool within(std::int32_t unit, std::int32_t first, std::int32_t last)
{
    return unit >= first && unit <= last;
}

template <class Status>
std::unique_ptr<IModuleStatus> makeStatus(std::int32_t unitNo, std::int32_t parentUnitNo, bool local,
                                          const UnitStatusClient& unitStatus, ZelDataBase* db)
{
    return std::make_unique<Status>(unitNo, parentUnitNo, local, unitStatus, db);
}

} // namespace

ModuleMonitorFactory::ModuleMonitorFactory(IDataBaseWrapper& db, const ModuleMonitorSettings& settings,
                                           IDFTTEventHandler& handler, UnitStatusClient unitStatus,
                                           ZelDataBase* statusDb)
    : m_db(db), m_settings(settings), m_handler(handler), m_unitStatus(unitStatus), m_statusDb(statusDb)
{
}

std::unique_ptr<IMonitorBase> ModuleMonitorFactory::createMonitor(std::int32_t unitNo, bool local,
                                                                   std::int32_t parentUnitNo) const
{
    const auto args = [&](auto make) { return make(unitNo, parentUnitNo, local, m_unitStatus, m_statusDb); };
    const IoModuleType* type = ioModuleTypeOfModule(unitNo);
    // Every type of the list (no default: a type without a case does not
    // compile).
    switch (type != nullptr ? type->typeCode : IO_MODULE_IODCCM) {
    case IO_MODULE_RESOLVER:
        return std::make_unique<ModuleMonitorBase>(m_db, args(makeStatus<ModuleStatusRes>), m_settings, m_handler,
                                                   true);
    case IO_MODULE_MU:
    case IO_MODULE_MUT2:
        return std::make_unique<ModuleMonitorBase>(m_db, args(makeStatus<ModuleStatusMu>), m_settings, m_handler,
                                                   true);
    case IO_MODULE_DECT2:
    case IO_MODULE_DECT3:
        return std::make_unique<ModuleMonitorBase>(m_db, args(makeStatus<ModuleStatusDec>), m_settings, m_handler,
                                                   true);
    case IO_MODULE_IOT2:
        return std::make_unique<ModuleMonitorIo>(m_db, args(makeStatus<ModuleStatusIo>), m_settings, m_handler);
    case IO_MODULE_POWIO:
        return std::make_unique<ModuleMonitorPowIo>(m_db, args(makeStatus<ModuleStatusPowIo>), m_settings,
                                                    m_handler);
    case IO_MODULE_PWMIO:
        return std::make_unique<ModuleMonitorPwmIo>(m_db, args(makeStatus<ModuleStatusPwmIo>), m_settings,
                                                    m_handler);
    case IO_MODULE_MMIIO:
        return std::make_unique<ModuleMonitorMmiIo>(m_db, args(makeStatus<ModuleStatusMmiIo>), m_settings,
                                                    m_handler);
    case IO_MODULE_IODCCM:
        break;
    }
    if (!(within(unitNo, 0, 4) || unitNo == 7 || within(unitNo, 10, 13))) {
        DebugInfo::reportAssertValue(__FILE__, kUnknownUnitLine, unitNo);
    }
    return nullptr;
}

std::unique_ptr<IMonitorBase> ModuleMonitorFactory::createCentralMonitor(std::int32_t unitNo) const
{
    return createMonitor(unitNo, false, -1);
}

std::unique_ptr<IMonitorBase> ModuleMonitorFactory::createLocalMonitor(std::int32_t unitNo,
                                                                        std::int32_t parentUnitNo) const
{
    return createMonitor(unitNo, true, parentUnitNo);
}

} // namespace zel::dftteventreport::modulemonitor

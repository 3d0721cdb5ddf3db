/*
 * Finds the monitor that suits a unit number. The number leads to a module type, the type to a
 * creator in a table built at compile time, and the creator makes the monitor from the parts kept
 * here. Callers must expect null, since some units have no monitor.
 */
#include "Base/dftteventreport/modulemonitor/ModuleMonitorFactory.h"

#include "Base/dftteventreport/modulemonitor/ModuleMonitorCreators.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorIoT2.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorMmiIo.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorPowIo.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorPwmIo.h"
#include "Base/iomodules/IoModuleTypeValues.h"
#include "Base/iomodules/IoModuleTypes.h"
#include "ZelBasic/DebugInfo.h"

namespace zel::dftteventreport::modulemonitor {

namespace {

const char kModuleMonitorFactorySource[] = "ModuleMonitorFactory";
constexpr std::int32_t kUnknownUnitCheck = 181;

// Both ends belong to the range.
bool within(std::int32_t unit, std::int32_t first, std::int32_t last)
{
    return unit >= first && unit <= last;
}

// The monitor creator of each type of the list (ModuleMonitorCreators.h).
#define KALDER_MONITOR_CREATOR_ENTRY(Name, constant, code, centralPlace)                                               \
    {constant, ModuleMonitorCreatorOf<constant>::kCreator},
// Expands the shared type list, so a type added there also needs a ModuleMonitorCreatorOf entry or
// this does not compile.
constexpr IoModuleTypeValue<ModuleMonitorCreator> kMonitorCreators[] = {
    KALDER_IO_MODULE_TYPES(KALDER_MONITOR_CREATOR_ENTRY)};
#undef KALDER_MONITOR_CREATOR_ENTRY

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
    const IoModuleType* type = ioModuleTypeOfModule(unitNo);
    // An unknown unit and a type whose creator is null, such as the DCCM, both end up as null
    // here.
    const ModuleMonitorCreator create = type != nullptr ? ioModuleTypeValue(kMonitorCreators, type->typeCode) : nullptr;
    if (create != nullptr) {
        // The values are matched by position, so their order must follow the members of
        // ModuleMonitorParts.
        return create({m_db, m_settings, m_handler, unitNo, parentUnitNo, local, m_unitStatus, m_statusDb});
    }
    // Units 0 to 4, 7 and 10 to 13 may go without a monitor quietly. For another number, such as
    // 5, a missing creator is reported as well; the result is null either way.
    if (!(within(unitNo, 0, 4) || unitNo == 7 || within(unitNo, 10, 13))) {
        DebugInfo::reportAssertValue(kModuleMonitorFactorySource, kUnknownUnitCheck, unitNo);
    }
    return nullptr;
}

std::unique_ptr<IMonitorBase> ModuleMonitorFactory::createCentralMonitor(std::int32_t unitNo) const
{
    // A central unit has no parent, which is passed on as -1.
    return createMonitor(unitNo, false, -1);
}

std::unique_ptr<IMonitorBase> ModuleMonitorFactory::createLocalMonitor(std::int32_t unitNo,
                                                                        std::int32_t parentUnitNo) const
{
    return createMonitor(unitNo, true, parentUnitNo);
}

} // namespace zel::dftteventreport::modulemonitor

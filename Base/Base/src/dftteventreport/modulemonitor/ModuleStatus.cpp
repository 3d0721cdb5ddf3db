/*
 * Answers what the monitors ask about a module: whether it is alive, its network state and its
 * supply voltage. The base class settles the module's indexes and its combined id once at
 * construction, and later calls use them to reach the unit status or the database.
 */
#include "Base/dftteventreport/modulemonitor/ModuleStatus.h"

#include <iterator>

#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"

namespace zel::dftteventreport::modulemonitor {

namespace {

std::int32_t indexOf(long unitNo)
{
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOf(static_cast<std::int32_t>(unitNo));
}

} // namespace

IModuleStatus::~IModuleStatus() = default;

// The id holds the parent above the low 16 bits: unit 5 under parent 3 gives 196613. A parent of
// -1 gets index -1 without a lookup, and the unsigned sum wraps to -65531 for unit 5 instead of
// overflowing.
ModuleStatusBase::ModuleStatusBase(long unitNo, long parentUnitNo, bool local, UnitStatusClient unitStatus,
                                   ZelDataBase* db)
    : m_unitNo(unitNo), m_unitIndex(indexOf(unitNo)), m_parentUnitNo(parentUnitNo),
      m_parentIndex(parentUnitNo >= 0 ? indexOf(parentUnitNo) : -1), m_local(local),
      m_unitId(static_cast<std::int32_t>(static_cast<std::uint32_t>(unitNo) +
                                         static_cast<std::uint32_t>(parentUnitNo) * 65536U)),
      m_unitStatus(unitStatus), m_db(db)
{
}

ModuleStatusBase::~ModuleStatusBase() = default;

bool ModuleStatusBase::isAlive()
{
    return m_unitStatus.isAlive(m_unitId);
}

long ModuleStatusBase::getNmtState()
{
    // If the call leaves the state untouched, the result is 0.
    std::uint8_t state = 0;
    m_unitStatus.getNmtState(m_unitId, state);
    switch (state) {
    case 0:
        return 0;
    case 4:
        return 1;
    case 5:
        return 2;
    case 127:
        return 3;
    default:
        return 4;
    }
}

double ModuleStatusDec::getSupplyVoltage()
{
    return static_cast<double>(words().getByte1()) * 0.2;
}

double ModuleStatusMu::getSupplyVoltage()
{
    m_status.update(m_unitIndex, DataBaseAccess(m_db));
    return byte1(m_status.m_status) * 0.2;
}

double ModuleStatusRes::getSupplyVoltage()
{
    return static_cast<double>(words().getSupplyRaw());
}

} // namespace zel::dftteventreport::modulemonitor

#include "Base/database/SystemUnitLayout.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/can/UnitId.h"

SystemUnitLayout::SystemUnitLayout() : SystemUnitLayout(UnitStatusClient()) {}

SystemUnitLayout::SystemUnitLayout(const UnitStatusClient& unitStatus)
    : m_booms{1, 0, 0, 0}, m_displays{0, 0, 0}, m_cci(0), m_unitStatus(unitStatus)
{
}

void SystemUnitLayout::setBoom(HwUnitNo unit, std::int32_t value)
{
    if (unit < 0 || unit >= kBooms) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, unit);
        return;
    }
    m_booms[unit] = value;
}

void SystemUnitLayout::setDisplay(std::int32_t display, std::int32_t value)
{
    if (display < 0 || display >= kDisplays) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, display);
        return;
    }
    m_displays[display] = value;
}

std::int32_t SystemUnitLayout::getConfiguredBoomUnits(ZelList<HwUnitNo>& units) const
{
    units.clear();
    for (HwUnitNo unit = 0; unit < kBooms; ++unit) {
        if (m_booms[unit] != 0) {
            units.addTail(unit);
        }
    }
    return static_cast<std::int32_t>(units.count());
}

std::int32_t SystemUnitLayout::getActiveBoomUnits(ZelList<HwUnitNo>& units) const
{
    units.clear();
    for (HwUnitNo unit = 0; unit < kBooms; ++unit) {
        if (m_booms[unit] > 0) {
            units.addTail(unit);
        }
    }
    return static_cast<std::int32_t>(units.count());
}

bool SystemUnitLayout::isBoomActive(HwUnitNo unit) const
{
    if (unit < 0 || unit >= kBooms) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, unit);
        return false;
    }
    return m_booms[unit] > 0;
}

std::int32_t SystemUnitLayout::getActiveMainModuleNumbers(ZelList<std::int32_t>& modules) const
{
    modules.clear();
    const zel::IModuleInfo& info = *ModuleInfoProvider::instance()->getModuleInfo();
    for (std::int32_t display = 0; display < kDisplays; ++display) {
        if (m_displays[display] > 0) {
            modules.addTail(info.getModuleNumberOf(controlunit::kDisplayType, display));
        }
    }
    for (HwUnitNo unit = 0; unit < kBooms; ++unit) {
        if (m_booms[unit] > 0) {
            modules.addTail(info.getModuleNumberOf(controlunit::kBoomType, unit));
        }
    }
    if (m_cci > 0) {
        modules.addTail(controlunit::kCciModule);
    }
    return static_cast<std::int32_t>(modules.count());
}

bool SystemUnitLayout::isModuleAlive(std::int32_t moduleNumber) const
{
    return m_unitStatus.isAlive(makeUnitId(moduleNumber));
}

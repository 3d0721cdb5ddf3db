/*
 * Supplies the unit lists for the monitors from the system configuration and translates parent
 * unit numbers into the indexes it expects.
 */
#include "Base/dftteventreport/modulemonitor/MonitoredUnits.h"

#include "Base/config/SystemConfiguration.h"
#include "ZelBasic/ModuleNumbers.h"

namespace zel::dftteventreport::modulemonitor {

IMonitoredUnits::~IMonitoredUnits() = default;

std::int32_t SystemConfigurationUnits::getConfiguredUnits(ZelList<std::int32_t>& units) const
{
    return m_configuration.getCentralModuleNumbers(units);
}

std::int32_t SystemConfigurationUnits::getParentUnits(ZelList<std::int32_t>& units) const
{
    return m_configuration.getActiveMainModuleNumbers(units);
}

std::int32_t SystemConfigurationUnits::getModulesUnder(std::int32_t parentIndex, ZelList<std::int32_t>& units) const
{
    return m_configuration.getBoomModuleNumbers(parentIndex, units);
}

// Displays are numbered from 0, so kFirstDisplay + 2 gives 2. The CCI module shares index 0 with
// the first display, and a number outside both cases is returned unchanged.
std::int32_t parentIndexOf(std::int32_t unitNo)
{
    constexpr std::int32_t kFirstDisplay = controlunit::kFirstDisplayModule;
    if (unitNo >= kFirstDisplay && unitNo < kFirstDisplay + SystemConfiguration::kDisplays) {
        return unitNo - kFirstDisplay;
    }
    return unitNo == controlunit::kCciModule ? 0 : unitNo;
}

} // namespace zel::dftteventreport::modulemonitor

#include "Base/dftteventreport/modulemonitor/MonitoredUnits.h"

#include "Base/config/SystemConfiguration.h"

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

std::int32_t parentIndexOf(std::int32_t unitNo)
{
    if (unitNo >= 10 && unitNo <= 12) {
        return unitNo - 10;
    }
    return unitNo == SystemConfiguration::kCciModuleNumber ? 0 : unitNo;
}

} // namespace zel::dftteventreport::modulemonitor

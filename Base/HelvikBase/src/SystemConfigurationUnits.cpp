#include "HelvikBase/SystemConfigurationUnits.h"

#include "Base/config/SystemConfiguration.h"

namespace {

std::int32_t copyUnitPositions(const ZelList<std::int32_t>& positions, ZelList<HwUnitNo>& units)
{
    for (std::int32_t position : positions) {
        units.addTail(static_cast<HwUnitNo>(position));
    }
    return static_cast<std::int32_t>(units.count());
}

} // namespace

std::int32_t SystemConfigurationUnits::getActiveBoomUnits(ZelList<HwUnitNo>& booms) const
{
    return m_configuration.getActiveBoomUnits(booms);
}

std::int32_t SystemConfigurationUnits::getCentralUnits(IoModuleTypeCode type, ZelList<HwUnitNo>& units) const
{
    units.clear();
    ZelList<std::int32_t> positions;
    m_configuration.getActiveCentralModules(type, positions);
    return copyUnitPositions(positions, units);
}

std::int32_t SystemConfigurationUnits::getBoomUnits(IoModuleTypeCode type, HwUnitNo boom,
                                                    ZelList<HwUnitNo>& units) const
{
    units.clear();
    ZelList<std::int32_t> positions;
    m_configuration.getActiveBoomModules(type, static_cast<std::int32_t>(boom), positions);
    return copyUnitPositions(positions, units);
}

std::int32_t SystemConfigurationUnits::getOwnNetUnits(IoModuleTypeCode, ZelList<HwUnitNo>& units) const
{
    units.clear();
    return 0;
}

void SystemConfigurationUnits::setModulePresent(std::int32_t moduleNumber, std::int32_t boom, bool present)
{
    if (!present) {
        m_configuration.removeUnit(moduleNumber, boom, true);
    }
}

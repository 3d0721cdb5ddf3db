#include "HelvikBase/SystemConfigurationUnits.h"

#include <utility>

#include "Base/config/SystemConfiguration.h"
#include "Base/iotable/IoTypes.h"

namespace {

// The module type of each family's modules; the IoDccm units have no unit
// lists in the system configuration and are not here.
const std::pair<UnitFamily, IoModuleTypeCode> kFamilyTypes[] = {
    {UnitFamily::Resolver, IO_MODULE_RESOLVER}, {UnitFamily::DecT2, IO_MODULE_DECT2},
    {UnitFamily::IoT2, IO_MODULE_IOT2},         {UnitFamily::DecT3, IO_MODULE_DECT3},
    {UnitFamily::PowIo, IO_MODULE_POWIO},       {UnitFamily::PwmIo, IO_MODULE_PWMIO},
    {UnitFamily::MmiIo, IO_MODULE_MMIIO},       {UnitFamily::Mu, IO_MODULE_MU},
    {UnitFamily::MuT2, IO_MODULE_MUT2}};

// The module type of the family's modules; -1 for a family without.
std::int32_t typeOf(UnitFamily family)
{
    for (const auto& familyType : kFamilyTypes) {
        if (familyType.first == family) {
            return familyType.second;
        }
    }
    return -1;
}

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

std::int32_t SystemConfigurationUnits::getCentralUnits(UnitFamily family, ZelList<HwUnitNo>& units) const
{
    units.clear();
    ZelList<std::int32_t> positions;
    m_configuration.getActiveCentralModules(typeOf(family), positions);
    return copyUnitPositions(positions, units);
}

std::int32_t SystemConfigurationUnits::getBoomUnits(UnitFamily family, HwUnitNo boom, ZelList<HwUnitNo>& units) const
{
    units.clear();
    ZelList<std::int32_t> positions;
    m_configuration.getActiveBoomModules(typeOf(family), static_cast<std::int32_t>(boom), positions);
    return copyUnitPositions(positions, units);
}

std::int32_t SystemConfigurationUnits::getResolverNetUnits(ZelList<HwUnitNo>& units) const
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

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

std::int32_t SystemConfigurationUnits::getCentralUnits(UnitFamily family, ZelList<HwUnitNo>& units) const
{
    units.clear();
    ZelList<std::int32_t> positions;
    switch (family) {
    case UnitFamily::Resolver:
        m_configuration.getActiveCentralResolvers(positions);
        break;
    case UnitFamily::DecT2:
        m_configuration.getActiveCentralDecT2(positions);
        break;
    case UnitFamily::IoT2:
        m_configuration.getActiveCentralIoT2(positions);
        break;
    case UnitFamily::DecT3:
        m_configuration.getActiveCentralDecT3(positions);
        break;
    case UnitFamily::PowIo:
        m_configuration.getActiveCentralPowIo(positions);
        break;
    case UnitFamily::PwmIo:
        m_configuration.getActiveCentralPwmIo(positions);
        break;
    case UnitFamily::MmiIo:
        m_configuration.getActiveCentralMmiIo(positions);
        break;
    case UnitFamily::Mu:
        m_configuration.getActiveCentralMu(positions);
        break;
    case UnitFamily::MuT2:
        m_configuration.getActiveCentralMuT2(positions);
        break;
    case UnitFamily::IoDccm:
        break;
    }
    return copyUnitPositions(positions, units);
}

std::int32_t SystemConfigurationUnits::getBoomUnits(UnitFamily family, HwUnitNo boom, ZelList<HwUnitNo>& units) const
{
    units.clear();
    const std::int32_t index = static_cast<std::int32_t>(boom);
    ZelList<std::int32_t> positions;
    switch (family) {
    case UnitFamily::Resolver:
        m_configuration.getActiveBoomResolvers(index, positions);
        break;
    case UnitFamily::DecT2:
        m_configuration.getActiveBoomDecT2(index, positions);
        break;
    case UnitFamily::IoT2:
        m_configuration.getActiveBoomIoT2(index, positions);
        break;
    case UnitFamily::DecT3:
        m_configuration.getActiveBoomDecT3(index, positions);
        break;
    case UnitFamily::PowIo:
        m_configuration.getActiveBoomPowIo(index, positions);
        break;
    case UnitFamily::PwmIo:
        m_configuration.getActiveBoomPwmIo(index, positions);
        break;
    case UnitFamily::MmiIo:
        m_configuration.getActiveBoomMmiIo(index, positions);
        break;
    case UnitFamily::IoDccm:
    case UnitFamily::Mu:
    case UnitFamily::MuT2:
        break;
    }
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

#include "HelvikBase/SystemConfigurationUnits.h"

#include "Base/config/SystemConfiguration.h"

namespace {

using CentralQuery = std::int32_t (SystemConfiguration::*)(ZelList<std::int32_t>&) const;
using BoomQuery = std::int32_t (SystemConfiguration::*)(std::int32_t, ZelList<std::int32_t>&) const;

// The configuration's lists of the active units of each family, on the
// central net and on a boom; a family without one has none there.
struct FamilyQueries {
    UnitFamily family;
    CentralQuery central;
    BoomQuery boom;
};

const FamilyQueries kFamilyQueries[] = {
    {UnitFamily::Resolver, &SystemConfiguration::getActiveCentralResolvers,
     &SystemConfiguration::getActiveBoomResolvers},
    {UnitFamily::DecT2, &SystemConfiguration::getActiveCentralDecT2, &SystemConfiguration::getActiveBoomDecT2},
    {UnitFamily::IoT2, &SystemConfiguration::getActiveCentralIoT2, &SystemConfiguration::getActiveBoomIoT2},
    {UnitFamily::DecT3, &SystemConfiguration::getActiveCentralDecT3, &SystemConfiguration::getActiveBoomDecT3},
    {UnitFamily::PowIo, &SystemConfiguration::getActiveCentralPowIo, &SystemConfiguration::getActiveBoomPowIo},
    {UnitFamily::PwmIo, &SystemConfiguration::getActiveCentralPwmIo, &SystemConfiguration::getActiveBoomPwmIo},
    {UnitFamily::MmiIo, &SystemConfiguration::getActiveCentralMmiIo, &SystemConfiguration::getActiveBoomMmiIo},
    {UnitFamily::Mu, &SystemConfiguration::getActiveCentralMu, nullptr},
    {UnitFamily::MuT2, &SystemConfiguration::getActiveCentralMuT2, nullptr},
};

const FamilyQueries* queriesOf(UnitFamily family)
{
    for (const FamilyQueries& queries : kFamilyQueries) {
        if (queries.family == family) {
            return &queries;
        }
    }
    return nullptr;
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
    const FamilyQueries* queries = queriesOf(family);
    if (queries != nullptr) {
        (m_configuration.*queries->central)(positions);
    }
    return copyUnitPositions(positions, units);
}

std::int32_t SystemConfigurationUnits::getBoomUnits(UnitFamily family, HwUnitNo boom, ZelList<HwUnitNo>& units) const
{
    units.clear();
    ZelList<std::int32_t> positions;
    const FamilyQueries* queries = queriesOf(family);
    if (queries != nullptr && queries->boom != nullptr) {
        (m_configuration.*queries->boom)(static_cast<std::int32_t>(boom), positions);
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

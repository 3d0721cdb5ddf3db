// SystemConfigurationUnits: what the simulator core asks of the system
// configuration (SimulatorUnits.h), answered by the SYSCONF.TXT of the
// program: the active booms and the active units of each module type on
// the central net and on each boom. The start-up installs it:
//
//     static SystemConfigurationUnits units(*configurations->system);
//     SimulatorUnits::install(&units);
//
// The units of a type's own net and those of a type without presence items
// are none: the system configuration lists no module of either on a net. A module marked absent
// is removed from the configuration (forced, since the net master of this
// program may have settled it already); marking a module present changes
// nothing.
#ifndef HELVIKBASE_SYSTEMCONFIGURATIONUNITS_H
#define HELVIKBASE_SYSTEMCONFIGURATIONUNITS_H

#include "HelvikBase/SimulatorUnits.h"

class SystemConfiguration;

class SystemConfigurationUnits : public ISimulatorUnits {
public:
    explicit SystemConfigurationUnits(SystemConfiguration& configuration) : m_configuration(configuration) {}

    std::int32_t getActiveBoomUnits(ZelList<HwUnitNo>& booms) const override;
    std::int32_t getCentralUnits(IoModuleTypeCode type, ZelList<HwUnitNo>& units) const override;
    std::int32_t getBoomUnits(IoModuleTypeCode type, HwUnitNo boom, ZelList<HwUnitNo>& units) const override;
    std::int32_t getOwnNetUnits(IoModuleTypeCode type, ZelList<HwUnitNo>& units) const override;
    void setModulePresent(std::int32_t moduleNumber, std::int32_t boom, bool present) override;

private:
    SystemConfiguration& m_configuration;
};

#endif

// IMonitoredUnits: the units the module monitor process supervises, as the
// system configuration lists them: the central units, the parent units
// that carry modules of their own, and the modules configured under the
// index of a parent within its type.
//
// SystemConfigurationUnits answers from a SystemConfiguration: the central
// module numbers, the active main modules (displays, booms, the CCI) as
// parents, and a parent index's boom modules.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_MONITOREDUNITS_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_MONITOREDUNITS_H

#include <cstdint>

#include "ZelBasic/ZelList.h"

class SystemConfiguration;

namespace zel::dftteventreport::modulemonitor {

class IMonitoredUnits {
public:
    virtual ~IMonitoredUnits();
    // Each fills the emptied list and answers its count.
    virtual std::int32_t getConfiguredUnits(ZelList<std::int32_t>& units) const = 0;
    virtual std::int32_t getParentUnits(ZelList<std::int32_t>& units) const = 0;
    virtual std::int32_t getModulesUnder(std::int32_t parentIndex, ZelList<std::int32_t>& units) const = 0;
};

class SystemConfigurationUnits : public IMonitoredUnits {
public:
    // Not owned.
    explicit SystemConfigurationUnits(const SystemConfiguration& configuration) : m_configuration(configuration) {}

    std::int32_t getConfiguredUnits(ZelList<std::int32_t>& units) const override;
    std::int32_t getParentUnits(ZelList<std::int32_t>& units) const override;
    std::int32_t getModulesUnder(std::int32_t parentIndex, ZelList<std::int32_t>& units) const override;

private:
    const SystemConfiguration& m_configuration;
};

// The index of a parent unit within its type: displays 10 to 12 are 0 to
// 2, booms 0 to 3 themselves, the CCI (7) 0.
std::int32_t parentIndexOf(std::int32_t unitNo);

} // namespace zel::dftteventreport::modulemonitor

#endif

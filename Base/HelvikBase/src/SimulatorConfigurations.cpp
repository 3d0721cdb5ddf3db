#include "HelvikBase/SimulatorConfigurations.h"

#include <cstdint>
#include <string>

#include "Base/config/SoftwareVersions.h"
#include "Base/iotable/IoTypes.h"
#include "HelvikBase/ModuleIdentity.h"

namespace {

constexpr std::int32_t kSimulatorVersionFormat = 4;

struct SimulatorModuleVersion {
    int cfgId;
    std::int32_t typeCode;
};

const SimulatorModuleVersion kSimulatorModuleVersions[] = {
    {ResolverSW_Version::kCfgId, IO_MODULE_RESOLVER}, {DecT2SW_Version::kCfgId, IO_MODULE_DECT2},
    {DecT3SW_Version::kCfgId, IO_MODULE_DECT3},       {MUSW_Version::kCfgId, IO_MODULE_MU},
    {PowIoSW_Version::kCfgId, IO_MODULE_POWIO},       {PwmIoSW_Version::kCfgId, IO_MODULE_PWMIO},
    {MmiIoSW_Version::kCfgId, IO_MODULE_MMIIO},
};

// The text SoftwareVersions makes of one version configuration. No database
// handle: the first one would fix the simulator's database before its item
// tables are complete.
std::string simulatorVersionText(const VersionConfiguration& version)
{
    ZelString text;
    SoftwareVersions::versionText(version, text);
    return text.c_str();
}

// The text of the set's version configuration of the id (every kind is in
// the base set).
ZelString& configuredVersionText(int cfgId, ZelString& text)
{
    for (const auto& version : simulatorConfigurations().versions) {
        if (version->getConfigurationId() == cfgId) {
            text = simulatorVersionText(*version).c_str();
        }
    }
    return text;
}

} // namespace

BaseConfigurationSet& simulatorConfigurations()
{
    static BaseConfigurationSet* set = [] {
        setVersionFormat(kSimulatorVersionFormat);
        return buildBaseConfigurations().release();
    }();
    return *set;
}

void installConfiguredVersions(BaseConfigurationSet& set)
{
    ModuleIdentity::setSystemVersion(simulatorVersionText(set.systemVersion()));
    for (const auto& version : set.versions) {
        for (const SimulatorModuleVersion& module : kSimulatorModuleVersions) {
            if (version->getConfigurationId() == module.cfgId) {
                ModuleIdentity::setModuleVersion(module.typeCode, simulatorVersionText(*version));
            }
        }
    }
}

ZelString& getCciVersionText(ZelString& text) { return configuredVersionText(CciSW_Version::kCfgId, text); }

ZelString& getResolverVersionText(ZelString& text)
{
    return configuredVersionText(ResolverSW_Version::kCfgId, text);
}

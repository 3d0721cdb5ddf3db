#include "HelvikBase/SimulatorConfigurations.h"

#include <cstdint>
#include <string>
#include <type_traits>

#include "Base/config/SoftwareVersions.h"
#include "Base/iotable/IoTypes.h"
#include "HelvikBase/ModuleIdentity.h"
#include "HelvikBase/NetModuleTypes.h"
#include "HelvikBase/SimulatedModuleHooks.h"

namespace {

constexpr std::int32_t kSimulatorVersionFormat = 4;

// The module type code whose modules report the version configuration of
// the id: the operator units' (which the nets keep apart from their module
// maps), else the net's module type that declares it; -1 for none.
std::int32_t versionTypeCodeOf(int cfgId)
{
    if (cfgId == MUSW_Version::kCfgId) {
        return IO_MODULE_MU;
    }
    std::int32_t typeCode = -1;
    anyNetModuleType([cfgId, &typeCode](auto* type) {
        using Module = std::remove_pointer_t<decltype(type)>;
        constexpr simhooks::VersionConfig version = hooksOf<Module>().versionConfig;
        if constexpr (version.given()) {
            if (version.get() == cfgId) {
                typeCode = Module::kTypeCode;
                return true;
            }
        }
        return false;
    });
    return typeCode;
}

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
        const std::int32_t typeCode = versionTypeCodeOf(version->getConfigurationId());
        if (typeCode >= 0) {
            ModuleIdentity::setModuleVersion(typeCode, simulatorVersionText(*version));
        }
    }
}

ZelString& getCciVersionText(ZelString& text) { return configuredVersionText(CciSW_Version::kCfgId, text); }

ZelString& getResolverVersionText(ZelString& text)
{
    return configuredVersionText(ResolverSW_Version::kCfgId, text);
}

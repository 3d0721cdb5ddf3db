/*
 * Builds the base configurations as one set, which the caller of buildBaseConfigurations then
 * owns. The single configurations are created first, then the version list is merged from two
 * sources. Places claimed by module type descriptions get a plain VersionConfiguration with the
 * described id and key, and the set's own version classes fill the gaps in their fixed order.
 */
#include "Base/config/BaseConfigurationSet.h"

#include <cstddef>
#include <iterator>

#include "Base/iomodules/IoModuleTypes.h"

namespace {

template <class T>
std::unique_ptr<VersionConfiguration> makeVersion()
{
    return std::make_unique<T>();
}

// The set's own version configurations, in their order: they take the
// places that no module type's description takes.
using MakeVersion = std::unique_ptr<VersionConfiguration> (*)();
const MakeVersion kOwnVersions[] = {
    &makeVersion<MUSW_Version>,           &makeVersion<MUT2GEN1SW_Version>, &makeVersion<MUT2GEN2SW_Version>,
    &makeVersion<MUT2GEN2SAFESW_Version>, &makeVersion<SystemSW_Version>,   &makeVersion<DisplaySW_Version>,
    &makeVersion<AppSW_Version>,          &makeVersion<CciSW_Version>,      &makeVersion<IOSW_Version>,
    &makeVersion<DecoderSW_Version>,      &makeVersion<Conf_Version>};

// The version configuration of the module type whose description takes
// the place, or null.
const IoVersionItem* moduleVersionAt(std::int32_t place)
{
    // The first type in list order wins when two descriptions name the same place.
    for (const IoModuleType* type : allIoModuleTypes()) {
        if (type->softwareVersion.exists() && type->softwareVersion.place == place) {
            return &type->softwareVersion;
        }
    }
    return nullptr;
}

// Walks the places from 0 and looks for a module type's claim before using the next own version.
// With one claim, on place 2, there are 12 places: own versions 0 and 1 keep places 0 and 1, the
// module type takes 2, and own version 2 moves to 3. Claimed places must differ and stay below the
// total, because the loop asks for no others.
void addVersions(BaseConfigurationSet& set)
{
    std::size_t places = std::size(kOwnVersions);
    for (const IoModuleType* type : allIoModuleTypes()) {
        places += type->softwareVersion.exists() ? 1 : 0;
    }
    std::size_t own = 0;
    for (std::size_t place = 0; place < places; ++place) {
        if (const IoVersionItem* item = moduleVersionAt(static_cast<std::int32_t>(place))) {
            set.versions.push_back(std::make_unique<VersionConfiguration>(item->configurationId, item->key));
        } else if (own < std::size(kOwnVersions)) {
            set.versions.push_back(kOwnVersions[own++]());
        }
    }
}

} // namespace

std::unique_ptr<BaseConfigurationSet> buildBaseConfigurations(zel::globalization::ILanguageOption* languageOptions)
{
    auto set = std::make_unique<BaseConfigurationSet>();
    set->controller = std::make_unique<ConfigurationController>();
    set->system = std::make_unique<SystemConfiguration>();
    // Without options from the caller, the default constructor falls back on the program's own
    // language options.
    set->language = languageOptions != nullptr ? std::make_unique<LanguageConfiguration>(*languageOptions)
                                               : std::make_unique<LanguageConfiguration>();
    set->serialNumber = std::make_unique<SerialNoConf>();
    set->baseVersion = std::make_unique<BaseVersion>();
    set->checksum = std::make_unique<CheckSumConfiguration>();
    addVersions(*set);
    return set;
}

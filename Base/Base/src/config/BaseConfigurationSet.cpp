#include "Base/config/BaseConfigurationSet.h"

namespace {

template <class T>
void addVersion(BaseConfigurationSet& set)
{
    set.versions.push_back(std::make_unique<T>());
}

} // namespace

std::unique_ptr<BaseConfigurationSet> buildBaseConfigurations(zel::globalization::ILanguageOption* languageOptions)
{
    auto set = std::make_unique<BaseConfigurationSet>();
    set->controller = std::make_unique<ConfigurationController>();
    set->system = std::make_unique<SystemConfiguration>();
    set->language = languageOptions != nullptr ? std::make_unique<LanguageConfiguration>(*languageOptions)
                                               : std::make_unique<LanguageConfiguration>();
    set->serialNumber = std::make_unique<SerialNoConf>();
    set->baseVersion = std::make_unique<BaseVersion>();
    set->checksum = std::make_unique<CheckSumConfiguration>();
    addVersion<MUSW_Version>(*set);
    addVersion<MUT2GEN1SW_Version>(*set);
    addVersion<MUT2GEN2SW_Version>(*set);
    addVersion<MUT2GEN2SAFESW_Version>(*set);
    addVersion<SystemSW_Version>(*set);
    addVersion<DisplaySW_Version>(*set);
    addVersion<AppSW_Version>(*set);
    addVersion<CciSW_Version>(*set);
    addVersion<IOSW_Version>(*set);
    addVersion<IoT2SW_Version>(*set);
    addVersion<ResolverSW_Version>(*set);
    addVersion<DecoderSW_Version>(*set);
    addVersion<DecT2SW_Version>(*set);
    addVersion<DecT3SW_Version>(*set);
    addVersion<Conf_Version>(*set);
    addVersion<PowIoSW_Version>(*set);
    addVersion<PwmIoSW_Version>(*set);
    addVersion<MmiIoSW_Version>(*set);
    return set;
}

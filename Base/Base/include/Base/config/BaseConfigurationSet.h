// BaseConfigurationSet: the configurations of the base system, built in
// one fixed order, which is their order in the configuration list, in the
// rewritten SYSCONF.TXT and in the CAN transfer; the node that sends and the
// node that receives must build the same set:
//
//     ConfigurationController, SystemConfiguration (with SystemConfiguration1
//     to 8), LanguageConfiguration, SerialNoConf, BaseVersion,
//     CheckSumConfiguration, then the 18 version configurations, places
//     0..17: an I/O module type's version takes the place its description
//     gives (IoModuleType::softwareVersion), the set's own versions
//     (VersionConfiguration.h, in its order) the others in turn.
//
// Set the version format (setVersionFormat) before building. Destroying the
// set removes every configuration from the list.
#ifndef BASE_CONFIG_BASECONFIGURATIONSET_H
#define BASE_CONFIG_BASECONFIGURATIONSET_H

#include <memory>
#include <vector>

#include "Base/config/BuildVersion.h"
#include "Base/config/CheckSumConfiguration.h"
#include "Base/config/ConfigurationController.h"
#include "Base/config/LanguageConfiguration.h"
#include "Base/config/SerialNoConf.h"
#include "Base/config/SystemConfiguration.h"
#include "Base/config/VersionConfiguration.h"

struct BaseConfigurationSet {
    std::unique_ptr<ConfigurationController> controller;
    std::unique_ptr<SystemConfiguration> system;
    std::unique_ptr<LanguageConfiguration> language;
    std::unique_ptr<SerialNoConf> serialNumber;
    std::unique_ptr<BaseVersion> baseVersion;
    std::unique_ptr<CheckSumConfiguration> checksum;
    // In the order of the header; versions[4] is SYSTEM_SW_VERSION.
    std::vector<std::unique_ptr<VersionConfiguration>> versions;

    VersionConfiguration& systemVersion() { return *versions[4]; }
};

// Builds the set over the given language options (the program's when none).
std::unique_ptr<BaseConfigurationSet> buildBaseConfigurations(
    zel::globalization::ILanguageOption* languageOptions = nullptr);

#endif

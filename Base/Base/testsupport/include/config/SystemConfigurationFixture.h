// Test helper of the base system configuration: the configuration stage of
// ConfigurationFixture with the module information of module index 0
// installed (a boom module, boom 1), and the system configuration over a
// unit status of its own, made and loaded from a file's content.
#ifndef BASE_TESTS_CONFIG_SYSTEMCONFIGURATIONFIXTURE_H
#define BASE_TESTS_CONFIG_SYSTEMCONFIGURATIONFIXTURE_H

#include <memory>
#include <string>

#include "Base/BaseModuleInfo.h"
#include "Base/config/SystemConfiguration.h"
#include "Hw/ZelFineStopWatch.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/database/Configuration.h"
#include "config/ConfigTestSupport.h"
#include "module/FixedIdentity.h"

class SystemConfigurationFixture : public ConfigurationFixture {
protected:
    SystemConfigurationFixture() : info(0, &identity, "") { ModuleInfoProvider::instance()->setModuleInfo(&info); }
    // The unit status on the clock given.
    SystemConfigurationFixture(ZelFineStopWatch::CounterSource counter, double counterFrequency)
        : status(counter, counterFrequency), info(0, &identity, "")
    {
        ModuleInfoProvider::instance()->setModuleInfo(&info);
    }
    ~SystemConfigurationFixture() override { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }

    // A fresh stage: the file, a new system configuration, loaded.
    SystemConfiguration& load(const std::string& content)
    {
        Configuration::resetStartup();
        writeFile(content);
        system = std::make_unique<SystemConfiguration>(UnitStatusClient(status));
        Configuration::loadConfigurations();
        return *system;
    }

    UnitStatusCollection status;
    basetest::FixedIdentity identity;
    BaseModuleInfo info;
    std::unique_ptr<SystemConfiguration> system;
};

#endif

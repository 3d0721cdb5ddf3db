// SystemConfigurationProvider: the process-wide holder of the program's
// system configuration. Until one is installed it answers a
// SystemUnitLayout at its defaults (boom 1 alone).
//
//     SystemConfigurationProvider::instance()->getConfiguration().isBoomActive(0);
#ifndef BASE_DATABASE_SYSTEMCONFIGURATIONPROVIDER_H
#define BASE_DATABASE_SYSTEMCONFIGURATIONPROVIDER_H

#include <atomic>

#include "Base/database/ISystemConfiguration.h"

class SystemUnitLayout;

class SystemConfigurationProvider {
public:
    // Created on first use under the singleton lock, never destroyed.
    static SystemConfigurationProvider* instance();

    ISystemConfiguration& getConfiguration() const;
    // Installs the configuration (not owned); null goes back to the default.
    void setConfiguration(ISystemConfiguration* configuration);

    SystemConfigurationProvider(const SystemConfigurationProvider&) = delete;
    SystemConfigurationProvider& operator=(const SystemConfigurationProvider&) = delete;

private:
    SystemConfigurationProvider();

    std::atomic<ISystemConfiguration*> m_installed;
    SystemUnitLayout* m_default;

    template <class T>
    friend class Singleton;
};

#endif

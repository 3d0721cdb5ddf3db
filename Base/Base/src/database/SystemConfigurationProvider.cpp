#include "Base/database/SystemConfigurationProvider.h"

#include "Base/database/SystemUnitLayout.h"
#include "ZelBasic/Singleton.h"

SystemConfigurationProvider* SystemConfigurationProvider::instance()
{
    return Singleton<SystemConfigurationProvider>::getInstance();
}

SystemConfigurationProvider::SystemConfigurationProvider() : m_installed(nullptr), m_default(new SystemUnitLayout()) {}

ISystemConfiguration& SystemConfigurationProvider::getConfiguration() const
{
    ISystemConfiguration* installed = m_installed.load();
    return installed != nullptr ? *installed : *m_default;
}

void SystemConfigurationProvider::setConfiguration(ISystemConfiguration* configuration)
{
    m_installed.store(configuration);
}

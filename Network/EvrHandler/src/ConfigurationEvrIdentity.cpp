#include "Base/config/SerialNoConf.h"
#include "Base/config/SoftwareVersions.h"
#include "Base/config/SystemConfiguration.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "EvrHandler/IEvrMachineIdentity.h"

namespace evr {

ConfigurationEvrIdentity::ConfigurationEvrIdentity(SystemConfiguration& system, SerialNoConf& serialNumber,
                                                   SoftwareVersions& versions)
    : m_system(system), m_serialNumber(serialNumber), m_versions(versions)
{
}

std::int32_t ConfigurationEvrIdentity::getMachineType() { return m_system.getMachineType(); }

ZelString ConfigurationEvrIdentity::getSerialNumberText()
{
    ZelString text;
    return m_serialNumber.getSerialNumberText(text);
}

ZelString ConfigurationEvrIdentity::getSystemVersion()
{
    ZelString text;
    m_versions.getSystemVersion(text);
    // SYSCONF.TXT without SYSTEM_SW_VERSION: the program's own version.
    if (text.isEmpty()) {
        m_versions.getModuleVersionText(currentModuleNumber(), text);
    }
    return text;
}

std::int32_t ConfigurationEvrIdentity::getConfiguredBoomUnitCount()
{
    ZelList<HwUnitNo> units;
    return m_system.getConfiguredBoomUnits(units);
}

} // namespace evr

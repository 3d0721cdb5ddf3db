/*
 * Implements the queries that need more than a fixed answer or a plain forward, combining the
 * options of the owned KMConf1 with the installed SystemConfiguration for the CCI check.
 */
#include "KMConfiguration/KMConf.h"

#include "Base/config/SystemConfiguration.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace kalder {

KMConf* KMConf::instance()
{
    return Singleton<KMConf>::getInstance();
}

KMConf::KMConf() : m_options(new KMConf1()) {}

KMConf::~KMConf() = default;

bool KMConf::isConfigurationValid() const
{
    if (!isVardenUsed()) {
        return true;
    }
    const SystemConfiguration* system = SystemConfiguration::installed();
    // With USE_VARDEN set, a missing system configuration counts as invalid, just like an
    // unconfigured CCI.
    return system != nullptr && system->isCciConfigured();
}

std::int64_t KMConf::getIoVariantMask(long moduleIndex) const
{
    if (moduleIndex == -1) {
        return 0;
    }
    if (moduleIndex < -1 || moduleIndex > 2) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, moduleIndex);
        return 0;
    }
    return m_options->getIoVariantMask(moduleIndex);
}

void KMConf::getDieselEngineInfo(DieselEngineInfo& info) const
{
    const long type = getDieselEngineType();
    // Type 2 sets both engineFitted and engineType2, type 1 just the former, and type 0 neither.
    info.engineFitted = (type == 1 || type == 2) ? 1 : 0;
    info.flag1 = 0;
    info.flag2 = 1;
    info.flag3 = 1;
    info.engineType2 = type == 2 ? 1 : 0;
}

} // namespace kalder

/*
 * Serves hardware module data by module number from a fixed table of database items. The
 * constructor turns the rows of that table into proxies held in m_modules, and getHwModuleInfo
 * looks them up there. instance() hands out the process-wide provider, which is built over the
 * program's own DataBaseAccess.
 */
#include "Base/hw/GlobalHwModuleInfoProvider.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/hw/HwModuleInfoProxy.h"

namespace zel::hw {

namespace {

struct HwModuleItems {
    std::int32_t module;
    std::int32_t articleItem;
    std::int32_t serialItem;
};

constexpr HwModuleItems kHwModuleItems[] = {
    {0, -510, -521},  {1, -511, -522},  {2, -512, -523},  {3, -513, -524},
    {10, -515, -526}, {11, -516, -527}, {12, -517, -528}, {7, -519, -530},
};

// The singleton's construction: over the program's database.
class ProgramHwModuleInfoProvider : public GlobalHwModuleInfoProvider {
public:
    ProgramHwModuleInfoProvider() : GlobalHwModuleInfoProvider(DataBaseAccess()) {}
};

} // namespace

GlobalHwModuleInfoProvider* GlobalHwModuleInfoProvider::instance()
{
    return Singleton<ProgramHwModuleInfoProvider>::getInstance();
}

GlobalHwModuleInfoProvider::GlobalHwModuleInfoProvider(const DataBaseAccess& database, const IHwModuleInfo* platform)
{
    // The row's module number is the map key, so it has to be unique in the table: a second row
    // with the same number would replace the first proxy.
    for (const HwModuleItems& row : kHwModuleItems) {
        m_modules[row.module].reset(
            new HwModuleInfoProxy(row.module, database, row.articleItem, row.serialItem, platform));
    }
}

GlobalHwModuleInfoProvider::~GlobalHwModuleInfoProvider() = default;

const IHwModuleInfo& GlobalHwModuleInfoProvider::getHwModuleInfo(std::int32_t moduleNumber) const
{
    const auto found = m_modules.find(moduleNumber);
    // A number outside the table, such as 4, is reported with its value and answered with m_dummy,
    // so the caller gets a valid reference in this case too.
    if (found == m_modules.end()) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, moduleNumber);
        return m_dummy;
    }
    return *found->second;
}

} // namespace zel::hw

#include "HelvikBase/MuGuiMenuTable.h"

#include <mutex>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace {

const char kMuGuiMenuTableSource[] = "HelvikBase/Source/MuGuiMenuTable";

} // namespace

MuGuiMenuTable* MuGuiMenuTable::instance()
{
    return Singleton<MuGuiMenuTable>::getInstance();
}

MuGuiMenuTable::MuGuiMenuTable() : m_mutex("MuGuiMenuTable"), m_menus() {}

std::vector<MuGuiMenu> MuGuiMenuTable::menusOf(std::int32_t unit) const
{
    if (unit < 0 || unit >= kUnits) {
        return {};
    }
    std::lock_guard<ZelMutex> lock(m_mutex);
    return m_menus[unit];
}

void MuGuiMenuTable::addMenu(std::int32_t unit, const MuGuiMenu& menu)
{
    if (unit < 0 || unit >= kUnits) {
        DebugInfo::reportAssertValue(kMuGuiMenuTableSource, __LINE__, unit);
        return;
    }
    std::lock_guard<ZelMutex> lock(m_mutex);
    m_menus[unit].push_back(menu);
}

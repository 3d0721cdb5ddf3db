#include "ZelGeneral/can/MuTypeTable.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace {

const char kMuTypeTableSource[] = "ZelVector";
constexpr std::int32_t kMuTypeIndexCheck = 213;

} // namespace

MuTypeTable& MuTypeTable::instance() { return *Singleton<MuTypeTable>::getInstance(); }

bool MuTypeTable::valid(int index) const
{
    if (index < 0 || index >= kModules) {
        DebugInfo::reportAssertValue(kMuTypeTableSource, kMuTypeIndexCheck, index);
        return false;
    }
    return true;
}

MuType MuTypeTable::getMuType(int index) const
{
    return valid(index) ? static_cast<MuType>(m_entries[index].type.load()) : VoMuType;
}

std::int32_t MuTypeTable::getHwVersion(int index) const { return valid(index) ? m_entries[index].hwVersion.load() : 0; }

bool MuTypeTable::getFlag(int index) const { return valid(index) && m_entries[index].flag.load(); }

void MuTypeTable::set(int index, MuType type, std::int32_t hwVersion, bool flag)
{
    if (!valid(index)) {
        return;
    }
    m_entries[index].type.store(type);
    m_entries[index].hwVersion.store(hwVersion);
    m_entries[index].flag.store(flag);
}

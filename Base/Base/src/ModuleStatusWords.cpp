#include "Base/ModuleStatusWords.h"

namespace modulestatus {

void readWord(DataBaseAccess& db, const StatusItem& item, bool local, std::int32_t parentIndex, std::int32_t ownIndex,
              std::uint32_t& word)
{
    int error = 0;
    db.getDWord(DataBaseIdent(local ? item.local : item.central, local ? parentIndex : 0, ownIndex), word, error);
}

void ReportWords::update(bool local, std::int32_t parentIndex, std::int32_t ownIndex, DataBaseAccess db)
{
    readWord(db, m_items.statusPart1, local, parentIndex, ownIndex, m_statusPart1);
    readWord(db, m_items.statusPart2, local, parentIndex, ownIndex, m_statusPart2);
    readWord(db, m_items.moduleStatusPart1, local, parentIndex, ownIndex, m_moduleStatusPart1);
    readWord(db, m_items.moduleStatusPart2, local, parentIndex, ownIndex, m_moduleStatusPart2);
    readWord(db, m_items.moduleInfoPart1, local, parentIndex, ownIndex, m_moduleInfoPart1);
    readWord(db, m_items.moduleInfoPart2, local, parentIndex, ownIndex, m_moduleInfoPart2);
}

bool takeExclusion(const ModuleRef& module, std::int32_t connector, std::initializer_list<std::int32_t> kinds,
                   std::uint64_t maskValue, bool& excluded)
{
    for (const std::int32_t kind : kinds) {
        BitMask128 options;
        if (module.lookup.findChannelOptions(module.local, module.unit, module.ownModule, kind, connector, options)) {
            excluded = !(options & BitMask128(maskValue)).isZero();
            return true;
        }
    }
    return false;
}

} // namespace modulestatus

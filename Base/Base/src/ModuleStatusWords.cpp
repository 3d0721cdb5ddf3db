#include "Base/ModuleStatusWords.h"

#include "ZelBasic/DebugInfo.h"

namespace modulestatus {

void readWord(DataBaseAccess& db, const StatusItem& item, bool local, std::int32_t parentIndex, std::int32_t ownIndex,
              std::uint32_t& word)
{
    int error = 0;
    db.getDWord(DataBaseIdent(local ? item.local : item.central, local ? parentIndex : 0, ownIndex), word, error);
}

void ReportWords::update(bool local, std::int32_t parentIndex, std::int32_t ownIndex, DataBaseAccess db)
{
    std::uint32_t* const words[6] = {&m_statusPart1,       &m_statusPart2,     &m_moduleStatusPart1,
                                     &m_moduleStatusPart2, &m_moduleInfoPart1, &m_moduleInfoPart2};
    for (int word = 0; word < 6; ++word) {
        readWord(db, m_items[word], local, parentIndex, ownIndex, *words[word]);
    }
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

bool channelReadable(const ZelVector<bool>& excluded, long channel, long size, bool ignoreExclusion,
                     const char* file, std::int32_t line)
{
    const bool isExcluded = excluded[channel - 1];
    if (channel < 1 || channel > size) {
        DebugInfo::reportAssert(file, line);
        return false;
    }
    return !isExcluded || ignoreExclusion;
}

bool channelIncluded(const ZelVector<bool>& excluded, long channel, long size, const char* file, std::int32_t line)
{
    if (channel < 1 || channel > size) {
        DebugInfo::reportAssertValue(file, line, static_cast<std::int32_t>(channel - 1));
        return false;
    }
    return !excluded[channel - 1];
}

} // namespace modulestatus

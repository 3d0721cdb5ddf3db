// Helpers of the module status interpreters: reading one status word from
// its central or local database item, taking a channel's exclusion from the
// I/O table, and the bits of a word.
//
// A status word's key: the local item id for a local module, the central
// one otherwise; index = parent index for a local module and 0 for a
// central one; qualifier = own index. The read result is not examined.
#ifndef BASE_MODULESTATUSWORDS_H
#define BASE_MODULESTATUSWORDS_H

#include <cstdint>
#include <initializer_list>

#include "Base/IChannelOptionsLookup.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace modulestatus {

// A pair of central and local item ids.
struct StatusItem {
    std::int32_t central;
    std::int32_t local;
};

// A failed read leaves the word as it was.
void readWord(DataBaseAccess& db, const StatusItem& item, bool local, std::int32_t parentIndex, std::int32_t ownIndex,
              std::uint32_t& word);

// The module a lookup is about.
struct ModuleRef {
    const IChannelOptionsLookup& lookup;
    bool local;
    std::int32_t unit;
    std::int32_t ownModule;
};

// Tries the kinds in order on the connector; at the first bound kind sets
// excluded from its option mask (a bit in common with the mask value) and
// answers true. None bound: excluded unchanged, false.
bool takeExclusion(const ModuleRef& module, std::int32_t connector, std::initializer_list<std::int32_t> kinds,
                   std::uint64_t maskValue, bool& excluded);

inline std::uint32_t bit(std::uint32_t word, int position)
{
    return (word >> position) & 1U;
}
inline std::uint32_t twoBits(std::uint32_t word, int position)
{
    return (word >> position) & 3U;
}

} // namespace modulestatus

#endif

// Helpers of the module status interpreters: reading one status word, or
// the six report words, from their central or local database items, taking a channel's exclusion from the
// I/O table, the check of a channel before its bits are read, and the bits of a word.
//
// A status word's key: the local item id for a local module, the central
// one otherwise; index = parent index for a local module and 0 for a
// central one; qualifier = own index. The read result is not examined.
#ifndef BASE_MODULESTATUSWORDS_H
#define BASE_MODULESTATUSWORDS_H

#include <cstdint>
#include <initializer_list>

#include "Base/IChannelOptionsLookup.h"
#include "Base/ModuleStatusItems.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace modulestatus {

// A failed read leaves the word as it was.
void readWord(DataBaseAccess& db, const StatusItem& item, bool local, std::int32_t parentIndex, std::int32_t ownIndex,
              std::uint32_t& word);

// The six report words of an I/O module whose status interpreter derives
// from it: status, module status and module information, two parts each
// (the type's description lists their items). The owner either
// writes the received words into the members (the I/O module's status
// message) or refreshes them from their database items with update.
class ReportWords {
public:
    // Reads every word from its database item.
    void update(bool local, std::int32_t parentIndex, std::int32_t ownIndex, DataBaseAccess db = DataBaseAccess());

    std::uint32_t m_statusPart1 = 0;
    std::uint32_t m_statusPart2 = 0;
    std::uint32_t m_moduleStatusPart1 = 0;
    std::uint32_t m_moduleStatusPart2 = 0;
    std::uint32_t m_moduleInfoPart1 = 0;
    std::uint32_t m_moduleInfoPart2 = 0;

protected:
    // The items of the words in the order of the members
    // (ModuleStatusItems.h).
    explicit ReportWords(const StatusItem (&items)[6]) : m_items(items) {}

private:
    const StatusItem* m_items;
};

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

// Whether a channel's bits are read: the channel's exclusion flag is taken
// first (the vector reports a channel outside it), then the channel checked
// against 1..size (outside: a failed check under the file and line, false);
// an excluded channel is not read unless its exclusion is ignored.
bool channelReadable(const ZelVector<bool>& excluded, long channel, long size, bool ignoreExclusion,
                     const char* file, std::int32_t line);

// The same for the interpreters without an ignore flag, in the other order:
// the channel checked against 1..size first (outside: a failed check with
// channel - 1 under the file and line, false), then its exclusion.
bool channelIncluded(const ZelVector<bool>& excluded, long channel, long size, const char* file, std::int32_t line);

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

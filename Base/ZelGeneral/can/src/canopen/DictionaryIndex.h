// The indexes of the CANopen dictionaries: a map from each entry's key to the
// entry in its list, and the copy of the entry found under a key.
#ifndef ZELGENERAL_SRC_CANOPEN_DICTIONARYINDEX_H
#define ZELGENERAL_SRC_CANOPEN_DICTIONARYINDEX_H

#include <cstdint>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelMap.h"

namespace zel::can_open {

// Sizes the map for the list and inserts the entries in list order under
// keyOf(entry); a key met again is a failed check under the source and
// line, and the first entry keeps it.
template <class List, class Map, class KeyOf>
void buildDictionaryIndex(List& list, Map& map, KeyOf keyOf, const char* source, std::int32_t duplicateLine)
{
    map.reserve(list.count());
    for (auto& entry : list) {
        const auto key = keyOf(entry);
        if (map.contains(key)) {
            DebugInfo::reportAssert(source, duplicateLine);
            continue;
        }
        map.insert(key, &entry);
    }
}

// The entry under the key, or null.
template <class Key, class Stored>
Stored* findInDictionary(const ZelMap<Key, Stored*>& map, Key key)
{
    Stored* found = nullptr;
    return map.find(key, found) ? found : nullptr;
}

// A copy of the entry under the key into entry; false when there is none.
template <class Key, class Stored, class Entry>
bool copyFromDictionary(const ZelMap<Key, Stored*>& map, Key key, Entry& entry)
{
    const auto* found = findInDictionary(map, key);
    if (found == nullptr) {
        return false;
    }
    entry = *found;
    return true;
}

} // namespace zel::can_open

#endif

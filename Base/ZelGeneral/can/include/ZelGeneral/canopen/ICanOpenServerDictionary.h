// zel::can_open::ICanOpenServerDictionary: the objects this unit serves, by
// the 24-bit key (index << 8) | subindex, one map for uploads and one for
// downloads. Users add every entry (copied in), build the maps once, then
// look up; lookups copy the entry (with its observer list). The dictionary
// does not separate nets: one server task serves one net, and all tasks
// share the dictionary.
#ifndef ZELGENERAL_CANOPEN_ICANOPENSERVERDICTIONARY_H
#define ZELGENERAL_CANOPEN_ICANOPENSERVERDICTIONARY_H

#include <cstdint>

#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"

namespace zel::can_open {

class ICanOpenServerDictionary {
public:
    // False, and the entry left as it was, when the key is not in the map.
    virtual bool findUploadEntry(std::uint32_t key, CanOpenServerDictionaryItem& entry) = 0;
    virtual bool findDownloadEntry(std::uint32_t key, CanOpenServerDictionaryItem& entry) = 0;
    virtual void addDownloadEntry(const CanOpenServerDictionaryItem& entry) = 0;
    virtual void addUploadEntry(const CanOpenServerDictionaryItem& entry) = 0;
    // Upload list first, then download list; a key met a second time in one
    // list is a failed check and keeps its first entry.
    virtual void buildMaps() = 0;

protected:
    ~ICanOpenServerDictionary() = default;
};

} // namespace zel::can_open

#endif

// zel::can_open::ICanOpenClientDictionary: what the SDO client may start.
// Users add every entry (copied in), build the maps once, then look up:
// download entries by their data item, upload entries by their control
// item, broadcast entries by their data item. Entries added after the build
// are not found.
#ifndef ZELGENERAL_CANOPEN_ICANOPENCLIENTDICTIONARY_H
#define ZELGENERAL_CANOPEN_ICANOPENCLIENTDICTIONARY_H

#include <cstdint>

#include "ZelGeneral/canopen/CanOpenDictionaryItem.h"

class ProcessIdent;
class DataBaseAccess;

namespace zel::can_open {

class ICanOpenClientDictionary {
public:
    virtual void addBroadcastEntry(const CanOpenBroadcastDictionaryItem& entry) = 0;
    // False, and the entry left as it was, when the id is not a key.
    virtual bool findBroadcastEntry(std::int32_t itemId, CanOpenBroadcastDictionaryItem& entry) = 0;
    // Subscribes the process to every key item (element 0, a mail on every
    // write): upload keys, then download keys, then broadcast keys.
    virtual void subscribe(DataBaseAccess& database, const ProcessIdent& process) = 0;
    virtual bool findUploadEntry(std::int32_t itemId, CanOpenClientDictionaryItem& entry) = 0;
    virtual bool findDownloadEntry(std::int32_t itemId, CanOpenClientDictionaryItem& entry) = 0;
    virtual void addUploadEntry(const CanOpenClientDictionaryItem& entry) = 0;
    // Builds the three maps from the lists; a key met a second time is a
    // failed check and keeps its first entry.
    virtual void buildMaps() = 0;
    virtual void addDownloadEntry(const CanOpenClientDictionaryItem& entry) = 0;

    // The dictionary's own entries (null when the id is not a key), for the
    // users that keep an entry or change its skipFirstChange flag. They stay
    // valid as long as the dictionary.
    virtual CanOpenClientDictionaryItem* getUploadEntry(std::int32_t itemId) = 0;
    virtual CanOpenClientDictionaryItem* getDownloadEntry(std::int32_t itemId) = 0;
    virtual CanOpenBroadcastDictionaryItem* getBroadcastEntry(std::int32_t itemId) = 0;

protected:
    ~ICanOpenClientDictionary() = default;
};

} // namespace zel::can_open

#endif

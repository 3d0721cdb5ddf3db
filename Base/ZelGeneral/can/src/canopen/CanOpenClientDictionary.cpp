#include "ZelGeneral/canopen/CanOpenClientDictionary.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/process/ProcessIdent.h"
#include "canopen/CanOpenItemKey.h"

namespace zel {
namespace can_open {

namespace {

const char kCanOpenClientDictionarySource[] = "CanOpenClientDictionary";
constexpr std::int32_t kClientUploadDuplicateLine = 61;
constexpr std::int32_t kClientDownloadDuplicateLine = 74;
constexpr std::int32_t kBroadcastDuplicateLine = 89;

// Sizes the map for the list and inserts the entries in list order.
template <class Item>
void buildClientIndex(ZelList<Item>& list, ZelMap<std::int32_t, Item*>& map, std::int32_t (CanOpenDictionaryItem::*key)() const,
           std::int32_t duplicateLine)
{
    map.reserve(list.count());
    for (Item& entry : list) {
        const std::int32_t id = (entry.*key)();
        if (map.contains(id)) {
            DebugInfo::reportAssert(kCanOpenClientDictionarySource, duplicateLine);
            continue;
        }
        map.insert(id, &entry);
    }
}

template <class Item>
Item* lookUp(const ZelMap<std::int32_t, Item*>& map, std::int32_t itemId)
{
    Item* entry = nullptr;
    return map.find(itemId, entry) ? entry : nullptr;
}

// A copy of the entry of the item id into entry; false when there is none.
template <class Item>
bool copyFound(const ZelMap<std::int32_t, Item*>& map, std::int32_t itemId, Item& entry)
{
    const Item* found = lookUp(map, itemId);
    if (found == nullptr) {
        return false;
    }
    entry = *found;
    return true;
}

template <class Item>
void subscribeKeys(const ZelMap<std::int32_t, Item*>& map, DataBaseAccess& database, const ProcessIdent& process)
{
    for (long i = 0; i < map.getCount(); ++i) {
        database.subscribe(itemKey(map.getKeyAt(i)), process, true, true);
    }
}

} // namespace

CanOpenClientDictionary::CanOpenClientDictionary() : m_mutex("CanOpenClientDictionary") {}

void CanOpenClientDictionary::addBroadcastEntry(const CanOpenBroadcastDictionaryItem& entry)
{
    MutexLock lock(m_mutex);
    m_broadcastList.addTail(entry);
}

bool CanOpenClientDictionary::findBroadcastEntry(std::int32_t itemId, CanOpenBroadcastDictionaryItem& entry)
{
    MutexLock lock(m_mutex);
    return copyFound(m_broadcastMap, itemId, entry);
}

void CanOpenClientDictionary::subscribe(DataBaseAccess& database, const ProcessIdent& process)
{
    MutexLock lock(m_mutex);
    subscribeKeys(m_uploadMap, database, process);
    subscribeKeys(m_downloadMap, database, process);
    subscribeKeys(m_broadcastMap, database, process);
}

bool CanOpenClientDictionary::findUploadEntry(std::int32_t itemId, CanOpenClientDictionaryItem& entry)
{
    MutexLock lock(m_mutex);
    return copyFound(m_uploadMap, itemId, entry);
}

bool CanOpenClientDictionary::findDownloadEntry(std::int32_t itemId, CanOpenClientDictionaryItem& entry)
{
    MutexLock lock(m_mutex);
    return copyFound(m_downloadMap, itemId, entry);
}

void CanOpenClientDictionary::addUploadEntry(const CanOpenClientDictionaryItem& entry)
{
    MutexLock lock(m_mutex);
    m_uploadList.addTail(entry);
}

void CanOpenClientDictionary::buildMaps()
{
    MutexLock lock(m_mutex);
    buildClientIndex(m_uploadList, m_uploadMap, &CanOpenClientDictionaryItem::getControlItemId, kClientUploadDuplicateLine);
    buildClientIndex(m_downloadList, m_downloadMap, &CanOpenClientDictionaryItem::getDataItemId, kClientDownloadDuplicateLine);
    buildClientIndex(m_broadcastList, m_broadcastMap, &CanOpenBroadcastDictionaryItem::getDataItemId,
          kBroadcastDuplicateLine);
}

void CanOpenClientDictionary::addDownloadEntry(const CanOpenClientDictionaryItem& entry)
{
    MutexLock lock(m_mutex);
    m_downloadList.addTail(entry);
}

CanOpenClientDictionaryItem* CanOpenClientDictionary::getUploadEntry(std::int32_t itemId)
{
    MutexLock lock(m_mutex);
    return lookUp(m_uploadMap, itemId);
}

CanOpenClientDictionaryItem* CanOpenClientDictionary::getDownloadEntry(std::int32_t itemId)
{
    MutexLock lock(m_mutex);
    return lookUp(m_downloadMap, itemId);
}

CanOpenBroadcastDictionaryItem* CanOpenClientDictionary::getBroadcastEntry(std::int32_t itemId)
{
    MutexLock lock(m_mutex);
    return lookUp(m_broadcastMap, itemId);
}

} // namespace can_open
} // namespace zel

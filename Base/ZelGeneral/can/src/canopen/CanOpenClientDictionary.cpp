#include "ZelGeneral/canopen/CanOpenClientDictionary.h"

#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "canopen/CanOpenItemKey.h"
#include "canopen/DictionaryIndex.h"

namespace zel::can_open {

namespace {

const char kCanOpenClientDictionarySource[] = "CanOpenClientDictionary";
constexpr std::int32_t kClientUploadDuplicateCheck = 61;
constexpr std::int32_t kClientDownloadDuplicateCheck = 74;
constexpr std::int32_t kBroadcastDuplicateCheck = 89;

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
    return copyFromDictionary(m_broadcastMap, itemId, entry);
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
    return copyFromDictionary(m_uploadMap, itemId, entry);
}

bool CanOpenClientDictionary::findDownloadEntry(std::int32_t itemId, CanOpenClientDictionaryItem& entry)
{
    MutexLock lock(m_mutex);
    return copyFromDictionary(m_downloadMap, itemId, entry);
}

void CanOpenClientDictionary::addUploadEntry(const CanOpenClientDictionaryItem& entry)
{
    MutexLock lock(m_mutex);
    m_uploadList.addTail(entry);
}

void CanOpenClientDictionary::buildMaps()
{
    MutexLock lock(m_mutex);
    const auto controlItem = [](const CanOpenDictionaryItem& entry) { return entry.getControlItemId(); };
    const auto dataItem = [](const CanOpenDictionaryItem& entry) { return entry.getDataItemId(); };
    buildDictionaryIndex(m_uploadList, m_uploadMap, controlItem, kCanOpenClientDictionarySource,
                         kClientUploadDuplicateCheck);
    buildDictionaryIndex(m_downloadList, m_downloadMap, dataItem, kCanOpenClientDictionarySource,
                         kClientDownloadDuplicateCheck);
    buildDictionaryIndex(m_broadcastList, m_broadcastMap, dataItem, kCanOpenClientDictionarySource,
                         kBroadcastDuplicateCheck);
}

void CanOpenClientDictionary::addDownloadEntry(const CanOpenClientDictionaryItem& entry)
{
    MutexLock lock(m_mutex);
    m_downloadList.addTail(entry);
}

CanOpenClientDictionaryItem* CanOpenClientDictionary::getUploadEntry(std::int32_t itemId)
{
    MutexLock lock(m_mutex);
    return findInDictionary(m_uploadMap, itemId);
}

CanOpenClientDictionaryItem* CanOpenClientDictionary::getDownloadEntry(std::int32_t itemId)
{
    MutexLock lock(m_mutex);
    return findInDictionary(m_downloadMap, itemId);
}

CanOpenBroadcastDictionaryItem* CanOpenClientDictionary::getBroadcastEntry(std::int32_t itemId)
{
    MutexLock lock(m_mutex);
    return findInDictionary(m_broadcastMap, itemId);
}

} // namespace zel::can_open

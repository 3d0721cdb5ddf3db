#include "ZelGeneral/canopen/CanOpenServerDictionary.h"

#include "ZelBasic/DebugInfo.h"

namespace zel {
namespace can_open {

namespace {

const char kCanOpenServerDictionarySource[] = "CanOpenServerDictionary";
constexpr std::int32_t kServerUploadDuplicateLine = 55;
constexpr std::int32_t kServerDownloadDuplicateLine = 69;

void buildServerIndex(const ZelList<CanOpenServerDictionaryItem>& list,
           ZelMap<std::uint32_t, const CanOpenServerDictionaryItem*>& map, std::int32_t duplicateLine)
{
    map.reserve(list.count());
    for (const CanOpenServerDictionaryItem& entry : list) {
        if (map.contains(entry.getKey())) {
            DebugInfo::reportAssert(kCanOpenServerDictionarySource, duplicateLine);
            continue;
        }
        map.insert(entry.getKey(), &entry);
    }
}

bool copyOut(const ZelMap<std::uint32_t, const CanOpenServerDictionaryItem*>& map, std::uint32_t key,
             CanOpenServerDictionaryItem& entry)
{
    const CanOpenServerDictionaryItem* found = nullptr;
    if (!map.find(key, found)) {
        return false;
    }
    entry = *found;
    return true;
}

} // namespace

CanOpenServerDictionary::CanOpenServerDictionary() : m_mutex("CanOpenServerDictionary") {}

bool CanOpenServerDictionary::findUploadEntry(std::uint32_t key, CanOpenServerDictionaryItem& entry)
{
    MutexLock lock(m_mutex);
    return copyOut(m_uploadMap, key, entry);
}

bool CanOpenServerDictionary::findDownloadEntry(std::uint32_t key, CanOpenServerDictionaryItem& entry)
{
    MutexLock lock(m_mutex);
    return copyOut(m_downloadMap, key, entry);
}

void CanOpenServerDictionary::addDownloadEntry(const CanOpenServerDictionaryItem& entry)
{
    MutexLock lock(m_mutex);
    m_downloadList.addTail(entry);
}

void CanOpenServerDictionary::addUploadEntry(const CanOpenServerDictionaryItem& entry)
{
    MutexLock lock(m_mutex);
    m_uploadList.addTail(entry);
}

void CanOpenServerDictionary::buildMaps()
{
    MutexLock lock(m_mutex);
    buildServerIndex(m_uploadList, m_uploadMap, kServerUploadDuplicateLine);
    buildServerIndex(m_downloadList, m_downloadMap, kServerDownloadDuplicateLine);
}

} // namespace can_open
} // namespace zel

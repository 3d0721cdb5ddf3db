#include "ZelGeneral/canopen/CanOpenServerDictionary.h"

#include "canopen/DictionaryIndex.h"

namespace zel::can_open {

namespace {

const char kCanOpenServerDictionarySource[] = "CanOpenServerDictionary";
constexpr std::int32_t kServerUploadDuplicateCheck = 55;
constexpr std::int32_t kServerDownloadDuplicateCheck = 69;

} // namespace

CanOpenServerDictionary::CanOpenServerDictionary() : m_mutex("CanOpenServerDictionary") {}

bool CanOpenServerDictionary::findUploadEntry(std::uint32_t key, CanOpenServerDictionaryItem& entry)
{
    MutexLock lock(m_mutex);
    return copyFromDictionary(m_uploadMap, key, entry);
}

bool CanOpenServerDictionary::findDownloadEntry(std::uint32_t key, CanOpenServerDictionaryItem& entry)
{
    MutexLock lock(m_mutex);
    return copyFromDictionary(m_downloadMap, key, entry);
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
    const auto keyOf = [](const CanOpenServerDictionaryItem& entry) { return entry.getKey(); };
    buildDictionaryIndex(m_uploadList, m_uploadMap, keyOf, kCanOpenServerDictionarySource, kServerUploadDuplicateCheck);
    buildDictionaryIndex(m_downloadList, m_downloadMap, keyOf, kCanOpenServerDictionarySource,
                         kServerDownloadDuplicateCheck);
}

} // namespace zel::can_open

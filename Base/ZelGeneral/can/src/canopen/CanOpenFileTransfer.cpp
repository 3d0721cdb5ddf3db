#include "ZelGeneral/canopen/CanOpenFileTransfer.h"

#include <atomic>
#include <string>

#include "Hw/OsShell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/canopen/ICanOpenClientDictionary.h"
#include "ZelGeneral/canopen/ICanOpenProxy.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/file/FileSelector.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "canopen/CanOpenItemKey.h"

namespace zel::can_open {
namespace {

std::atomic<ICanOpenProxy*> g_fileTransferProxy{nullptr};

// The tick-count name, then the same followed by 0, 1 and 2.
constexpr int kNameVariants = 4;

// The dictionary entry, or a failed check with the item id when there is none.
template <class Entry>
Entry* reportedIfMissing(Entry* entry, std::int32_t itemId, const char* source, int line)
{
    if (entry == nullptr) {
        DebugInfo::reportAssertValue(source, line, itemId);
    }
    return entry;
}

} // namespace

void setCanOpenProxy(ICanOpenProxy* proxy)
{
    g_fileTransferProxy.store(proxy);
}

ICanOpenProxy* getCanOpenProxy()
{
    return g_fileTransferProxy.load();
}

CanOpenFileTransfer::CanOpenFileTransfer(const CanOpenFileTransferParts& parts)
    : m_dictionary(parts.dictionary != nullptr ? parts.dictionary
                                               : &CanOpenSDOFactory::instance()->getClientDictionary()),
      m_proxy(parts.proxy != nullptr ? parts.proxy : getCanOpenProxy()),
      m_database(parts.database),
      m_osShell(parts.osShell != nullptr ? parts.osShell : zel::hw::OsShell::instance())
{
}

ICanOpenProxy* CanOpenFileTransfer::stringTransferProxy(const char* source, std::initializer_list<StringItem> items,
                                                        int proxyLine) const
{
    DataBaseAccess database(m_database);
    for (const StringItem& item : items) {
        if (database.getType(itemKey(item.itemId)) != DB_KIND_STRING) {
            DebugInfo::reportAssertValue(source, item.line, item.itemId);
            return nullptr;
        }
    }
    if (m_proxy == nullptr) {
        DebugInfo::reportAssert(source, proxyLine);
    }
    return m_proxy;
}

CanOpenClientDictionaryItem* CanOpenFileTransfer::lookUpDownload(std::int32_t itemId, const char* source,
                                                                 int line) const
{
    return reportedIfMissing(m_dictionary->getDownloadEntry(itemId), itemId, source, line);
}

CanOpenClientDictionaryItem* CanOpenFileTransfer::lookUpUpload(std::int32_t itemId, const char* source,
                                                               int line) const
{
    return reportedIfMissing(m_dictionary->getUploadEntry(itemId), itemId, source, line);
}

CanOpenBroadcastDictionaryItem* CanOpenFileTransfer::lookUpBroadcast(std::int32_t itemId, const char* source,
                                                                     int line) const
{
    return reportedIfMissing(m_dictionary->getBroadcastEntry(itemId), itemId, source, line);
}

bool CanOpenFileTransfer::freeTemporaryFile(const char* suffix, const char* source, int noNameLine,
                                            ZelFileInfo& file) const
{
    const std::string base = std::to_string(m_osShell->OSH_getTickCount()) + suffix;
    FileSelector selector;
    for (int variant = 0; variant < kNameVariants; ++variant) {
        const std::string name = variant == 0 ? base : base + std::to_string(variant - 1);
        ZelFileInfo candidate(FILE_TYPE_RAM, DISK_NONE, ZelString(name.c_str()), FORMAT_STANDARD, false, m_osShell);
        if (!selector.select(candidate).isReadable()) {
            file = candidate;
            return true;
        }
    }
    DebugInfo::reportAssert(source, noNameLine);
    return false;
}

} // namespace zel::can_open

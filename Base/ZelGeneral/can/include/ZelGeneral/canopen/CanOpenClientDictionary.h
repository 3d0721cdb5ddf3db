// zel::can_open::CanOpenClientDictionary: the client dictionary, three
// lists of owned entry copies (download, upload, broadcast) and the three
// sorted maps built from them, keyed by signed item id.
//
// Duplicate keys at the build are failed checks of "CanOpenClientDictionary"
// (line 61 upload, 74 download, 89 broadcast); the first entry keeps the key.
// The lists and maps are guarded by one mutex, so that lookups from other
// threads may meet the build of the client process.
#ifndef ZELGENERAL_CANOPEN_CANOPENCLIENTDICTIONARY_H
#define ZELGENERAL_CANOPEN_CANOPENCLIENTDICTIONARY_H

#include <cstdint>

#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/canopen/ICanOpenClientDictionary.h"

namespace zel::can_open {

class CanOpenClientDictionary : public ICanOpenClientDictionary {
public:
    CanOpenClientDictionary();
    CanOpenClientDictionary(const CanOpenClientDictionary&) = delete;
    CanOpenClientDictionary& operator=(const CanOpenClientDictionary&) = delete;

    void addBroadcastEntry(const CanOpenBroadcastDictionaryItem& entry) override;
    bool findBroadcastEntry(std::int32_t itemId, CanOpenBroadcastDictionaryItem& entry) override;
    void subscribe(DataBaseAccess& database, const ProcessIdent& process) override;
    bool findUploadEntry(std::int32_t itemId, CanOpenClientDictionaryItem& entry) override;
    bool findDownloadEntry(std::int32_t itemId, CanOpenClientDictionaryItem& entry) override;
    void addUploadEntry(const CanOpenClientDictionaryItem& entry) override;
    void buildMaps() override;
    void addDownloadEntry(const CanOpenClientDictionaryItem& entry) override;

    CanOpenClientDictionaryItem* getUploadEntry(std::int32_t itemId) override;
    CanOpenClientDictionaryItem* getDownloadEntry(std::int32_t itemId) override;
    CanOpenBroadcastDictionaryItem* getBroadcastEntry(std::int32_t itemId) override;

private:
    ZelMutex m_mutex;
    ZelList<CanOpenClientDictionaryItem> m_downloadList;
    ZelList<CanOpenClientDictionaryItem> m_uploadList;
    ZelList<CanOpenBroadcastDictionaryItem> m_broadcastList;
    ZelMap<std::int32_t, CanOpenClientDictionaryItem*> m_downloadMap;
    ZelMap<std::int32_t, CanOpenClientDictionaryItem*> m_uploadMap;
    ZelMap<std::int32_t, CanOpenBroadcastDictionaryItem*> m_broadcastMap;
};

} // namespace zel::can_open

#endif

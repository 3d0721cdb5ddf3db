// zel::can_open::CanOpenServerDictionary: the server dictionary, two lists
// of owned entry copies and the two sorted maps built from them, keyed by
// the unsigned object key.
//
// Duplicate keys at the build are failed checks of "CanOpenServerDictionary"
// (line 55 upload, 69 download). Every server task builds the maps when it
// starts while others may already look up, so one mutex guards lists and
// maps.
#ifndef ZELGENERAL_CANOPEN_CANOPENSERVERDICTIONARY_H
#define ZELGENERAL_CANOPEN_CANOPENSERVERDICTIONARY_H

#include <cstdint>

#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/canopen/ICanOpenServerDictionary.h"

namespace zel::can_open {

class CanOpenServerDictionary : public ICanOpenServerDictionary {
public:
    CanOpenServerDictionary();
    CanOpenServerDictionary(const CanOpenServerDictionary&) = delete;
    CanOpenServerDictionary& operator=(const CanOpenServerDictionary&) = delete;

    bool findUploadEntry(std::uint32_t key, CanOpenServerDictionaryItem& entry) override;
    bool findDownloadEntry(std::uint32_t key, CanOpenServerDictionaryItem& entry) override;
    void addDownloadEntry(const CanOpenServerDictionaryItem& entry) override;
    void addUploadEntry(const CanOpenServerDictionaryItem& entry) override;
    void buildMaps() override;

private:
    ZelMutex m_mutex;
    ZelList<CanOpenServerDictionaryItem> m_downloadList;
    ZelList<CanOpenServerDictionaryItem> m_uploadList;
    ZelMap<std::uint32_t, const CanOpenServerDictionaryItem*> m_downloadMap;
    ZelMap<std::uint32_t, const CanOpenServerDictionaryItem*> m_uploadMap;
};

} // namespace zel::can_open

#endif
